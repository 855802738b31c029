#pragma once

#include <array>

#include "engine/core/scene.h"
#include "engine/ui/widgets.h"
#include "game/state/roster.h"
#include "game/vehicles/speedometer.h"

namespace bd::scenes {

// The gas and brake pedals and the forward/reverse toggle that one car's CarCont is bound to.
struct PedalGroup {
  GameObject* group = nullptr;
  ui::Button* gas = nullptr;
  ui::Button* brake = nullptr;
  ui::Button* toggle = nullptr;
};

// The buttons that one car's Getincar is bound to; every car has its own in the same places, and
// only the chosen car, the one active, ever shows them.
struct CarButtons {
  ui::Button* enterCar = nullptr;
  ui::Button* exitCar = nullptr;
  ui::Button* changeCamera = nullptr;
  ui::Button* repair = nullptr;
};

// The on-screen controls and read-outs of the player at the wheel, and the get-in button. All of
// it is shown and hidden by the car the player gets into.
struct DrivingHud {
  GameObject* pedals = nullptr;  // holds the pedal groups
  std::array<PedalGroup, game::kCarCount> pedalGroups{};
  GameObject* steeringWheel = nullptr;
  GameObject* steeringButtons = nullptr;  // the left and right buttons
  ui::Image* speedDial = nullptr;
  game::Speedometer* speedometer = nullptr;
  ui::Slider* carLife = nullptr;
  ui::Image* carLifeBar = nullptr;
  std::array<CarButtons, game::kCarCount> carButtons{};
  ui::Button* upright = nullptr;
  ui::TextLabel* noMoney = nullptr;
};

DrivingHud makeDrivingHud(Scene& scene, GameObject& canvas);

}  // namespace bd::scenes
