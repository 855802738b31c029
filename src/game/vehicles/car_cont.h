#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/wheel_collider.h"
#include "engine/ui/widgets.h"

namespace bd::game {

// The player's car while the player drives it: the pedals and the steering input become torques
// and angles on the four physics wheels, and the visible wheels follow the physics ones. The race
// and parkour volumes are `CarMissionZones`'s, beside it on the car; the start buttons they show
// and the race's checkpoint memory are kept here, where scenes and scripts address them.
class CarCont : public Component {
 public:
  static void describe(TypeBuilder<CarCont>& type);

  const std::string HORIZONTAL = "Horizontal";
  float horizontalInput = 0.0f;
  float verticalInput = 0.0f;
  float curretSteerAngle = 0.0f;
  float curretbreakForce = 0.0f;
  bool isBreaking = false;
  Ref<ui::Button> StartPark;
  Ref<GameObject> rol;
  Ref<ui::Button> StartRace1;
  int32_t GasInput = 0;
  int32_t BreakInput = 0;
  bool DR = true;
  Ref<ui::Button> Gassss;
  Ref<ui::Button> Breakkk;
  Ref<ui::Button> DRRR;
  std::vector<std::string> ireliGeri;  // sprite names: forward, reverse
  std::vector<Ref<GameObject>> pedalsButtons;
  int32_t RaceIndex = 0;
  // The race's checkpoints passed in order since the race was set up, the finish included.
  int32_t passedCheckpoints = 0;

  // Set by the scene and read only by the component itself.
  float motorForce = 0.0f;
  float breakForce = 0.0f;
  float maxSteeringAngle = 0.0f;
  Ref<physics::WheelCollider> qabaqSag;
  Ref<physics::WheelCollider> qabaqSol;
  Ref<physics::WheelCollider> arxaSag;
  Ref<physics::WheelCollider> arxaSol;
  Ref<GameObject> qabaqSagTransform;
  Ref<GameObject> qabaqSolTransform;
  Ref<GameObject> arxaSagTransform;
  Ref<GameObject> arxaSolTransform;

  void GasPressed();
  void GasReleased();
  void BreakPressed();
  void BreakReleased();
  void dr();

  void onStart() override;
  void onPhysicsStep() override;

 private:
  void showChosenPedals();
  void readInput();
  void turnSteeringWheel();
  void applyMotor();
  void applyBrake();
  void applySteering();
  void placeWheelModels();
  void showDirection(size_t picture);
};

}  // namespace bd::game
