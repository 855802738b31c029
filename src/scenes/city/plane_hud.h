#pragma once

#include <array>
#include <string_view>

#include "engine/core/scene.h"
#include "engine/ui/widgets.h"

namespace bd::scenes {

// One held control of the plane: its button and the two operations of the plane's controller
// that its press and its release run.
struct PlaneControl {
  ui::Button* button = nullptr;
  std::string_view pressed;
  std::string_view released;
};

// What the plane mission shows: the offer by the parked plane, the way out, the score and, in
// a group of their own, the plane's controls and its lap timer. All of it is hidden at load.
struct PlaneHud {
  ui::Button* EnterMission = nullptr;
  ui::Button* BuyPlane = nullptr;
  ui::Button* ExitMission = nullptr;
  ui::TextLabel* UcakText = nullptr;  // the score; its text is the running score itself
  GameObject* PlaneJoystick = nullptr;
  std::array<PlaneControl, 8> controls{};
  ui::Button* land = nullptr;
  ui::Button* takeOff = nullptr;
  ui::TextLabel* Timer = nullptr;
};

PlaneHud makePlaneHud(Scene& scene, GameObject& canvas);

}  // namespace bd::scenes
