/*
 * Turns pedal presses and the steering axis into torques and angles on the physics wheels. The
 * pedal operations only record state; onPhysicsStep reads it and writes every wheel afresh, so a
 * press acts from the next step on. The direction switch is separate from the gas: DR decides the
 * sign a press records, and the picture on the button follows it. Pedal sets are chosen once, at
 * the start, from the car kept in the saved game.
 */
#include "game/vehicles/car_cont.h"

#include "engine/core/game_object.h"
#include "engine/core/type_builder.h"
#include "engine/input/input.h"
#include "engine/prefs/pref_store.h"
#include "engine/runtime/engine.h"
#include "game/common/shown_parts.h"
#include "game/state/pref_keys.h"
#include "game/state/roster.h"

namespace bd::game {

namespace {

constexpr float kSteeringWheelStep = 1.0f;  // degrees a physics step, whatever the input's size
// A breakForce of 300 puts a torque of 1500 on each wheel.
constexpr float kBrakeTorquePerForce = 5.0f;
constexpr size_t kForwardPicture = 0;
constexpr size_t kReversePicture = 1;

// The physics wheel leads and the model copies its world pose; a pair with either half unset is
// skipped.
void placeModel(const Ref<physics::WheelCollider>& wheel, const Ref<GameObject>& model) {
  if (!wheel || !model) {
    return;
  }
  const math::Pose pose = wheel->worldPose();
  model->setRotation(pose.rotation);
  model->setPosition(pose.position);
}

// An unset wheel is passed over here and in the two setters below, so the other wheels still get
// their values.
void setMotor(const Ref<physics::WheelCollider>& wheel, float torque) {
  if (wheel) {
    wheel->motorTorque = torque;
  }
}

void setBrake(const Ref<physics::WheelCollider>& wheel, float torque) {
  if (wheel) {
    wheel->brakeTorque = torque;
  }
}

void setSteering(const Ref<physics::WheelCollider>& wheel, float degrees) {
  if (wheel) {
    wheel->steerAngle = degrees;
  }
}

}  // namespace

void CarCont::describe(TypeBuilder<CarCont>& type) {
  // HORIZONTAL is const, so it is given out through a getter instead of as a field.
  type.computed("HORIZONTAL", FieldKind::Plain, [](CarCont& car) { return car.HORIZONTAL; })
      .field("horizontalInput", &CarCont::horizontalInput)
      .field("verticalInput", &CarCont::verticalInput)
      .field("curretSteerAngle", &CarCont::curretSteerAngle)
      .field("curretbreakForce", &CarCont::curretbreakForce)
      .field("isBreaking", &CarCont::isBreaking)
      .field("StartPark", &CarCont::StartPark)
      .field("rol", &CarCont::rol)
      .field("StartRace1", &CarCont::StartRace1)
      .field("GasInput", &CarCont::GasInput)
      .field("BreakInput", &CarCont::BreakInput)
      .field("DR", &CarCont::DR)
      .field("Gassss", &CarCont::Gassss)
      .field("Breakkk", &CarCont::Breakkk)
      .field("DRRR", &CarCont::DRRR)
      .field("ireliGeri", &CarCont::ireliGeri)
      .field("pedalsButtons", &CarCont::pedalsButtons)
      .field("RaceIndex", &CarCont::RaceIndex)
      .field("passedCheckpoints", &CarCont::passedCheckpoints)
      .field("motorForce", &CarCont::motorForce)
      .field("breakForce", &CarCont::breakForce)
      .field("maxSteeringAngle", &CarCont::maxSteeringAngle)
      .field("qabaqSag", &CarCont::qabaqSag)
      .field("qabaqSol", &CarCont::qabaqSol)
      .field("arxaSag", &CarCont::arxaSag)
      .field("arxaSol", &CarCont::arxaSol)
      .field("qabaqSagTransform", &CarCont::qabaqSagTransform)
      .field("qabaqSolTransform", &CarCont::qabaqSolTransform)
      .field("arxaSagTransform", &CarCont::arxaSagTransform)
      .field("arxaSolTransform", &CarCont::arxaSolTransform)
      .operation("GasPressed", &CarCont::GasPressed)
      .operation("GasReleased", &CarCont::GasReleased)
      .operation("BreakPressed", &CarCont::BreakPressed)
      .operation("BreakReleased", &CarCont::BreakReleased)
      .operation("dr", &CarCont::dr);
}

void CarCont::GasPressed() {
  // The sign is fixed at the press: 1 when DR is true, -1 when it is false. applyMotor multiplies
  // motorForce by it.
  GasInput = DR ? 1 : -1;
}

void CarCont::GasReleased() {
  GasInput = 0;
}

void CarCont::BreakPressed() {
  // applyBrake needs both values: the flag selects breakForce and BreakInput multiplies it, so
  // clearing either one lets the brakes go.
  isBreaking = true;
  BreakInput = 1;
}

void CarCont::BreakReleased() {
  isBreaking = false;
  BreakInput = 0;
}

// The held gas pedal keeps its direction; the new one applies from its next press.
void CarCont::dr() {
  DR = !DR;
  showDirection(DR ? kForwardPicture : kReversePicture);
}

void CarCont::showDirection(size_t picture) {
  // With fewer sprites than directions the button keeps the picture it has, instead of reading
  // past the list.
  if (DRRR && DRRR->image && picture < ireliGeri.size()) {
    DRRR->image->sprite = ireliGeri[picture];
  }
}

void CarCont::onStart() {
  showChosenPedals();
}

void CarCont::showChosenPedals() {
  const int chosen = engine().prefs().getInt(keys::kCarSelect);
  // A choice outside the roster leaves the pedals as the scene set them, while one inside it but
  // beyond the list hides every set: choice 6 with five sets shows none.
  if (chosen < 0 || chosen >= static_cast<int>(kCarCount)) {
    return;
  }
  for (size_t i = 0; i < pedalsButtons.size(); ++i) {
    setObjectShown(pedalsButtons[i], static_cast<int>(i) == chosen);
  }
}

void CarCont::onPhysicsStep() {
  // Input comes first so that the motor and the steering use this step's values rather than the
  // last one's.
  readInput();
  applyMotor();
  applyBrake();
  applySteering();
  placeWheelModels();
}

void CarCont::readInput() {
  horizontalInput = engine().input().axis(HORIZONTAL);
  // Overwritten from the pedal state on every physics step, so a value set from elsewhere does not
  // last.
  verticalInput = static_cast<float>(GasInput);
  turnSteeringWheel();
}

// The steering wheel turns at a fixed rate while the input is off centre and stays where it is
// left: it shows which way the player steers, not how far.
void CarCont::turnSteeringWheel() {
  if (!rol || horizontalInput == 0.0f) {
    return;
  }
  // Only the sign of the input counts: 0.1 and 1.0 both turn the wheel one degree a step. The turn
  // is multiplied on the right, so it goes about the object's own up axis however the object is
  // tilted.
  const float turn = horizontalInput > 0.0f ? kSteeringWheelStep : -kSteeringWheelStep;
  rol->setLocalRotation(rol->localRotation() * math::angleAxis(turn, math::kUp));
}

// Front-wheel drive.
void CarCont::applyMotor() {
  // With a motorForce of 1500 the front wheels get 1500 forward, -1500 in reverse and 0 with the
  // gas released, which clears the torque of the step before.
  const float torque = verticalInput * motorForce;
  setMotor(qabaqSol, torque);
  setMotor(qabaqSag, torque);
}

void CarCont::applyBrake() {
  curretbreakForce = isBreaking ? breakForce : 0.0f;
  // All four wheels brake, and the zero written while the pedal is up is what releases them.
  const float torque = curretbreakForce * static_cast<float>(BreakInput) * kBrakeTorquePerForce;
  setBrake(qabaqSag, torque);
  setBrake(qabaqSol, torque);
  setBrake(arxaSag, torque);
  setBrake(arxaSol, torque);
}

void CarCont::applySteering() {
  // The angle follows the size of the input: a maximum of 30 degrees and an input of -0.5 give
  // -15.
  curretSteerAngle = maxSteeringAngle * horizontalInput;
  setSteering(qabaqSol, curretSteerAngle);
  setSteering(qabaqSag, curretSteerAngle);
}

void CarCont::placeWheelModels() {
  placeModel(qabaqSol, qabaqSolTransform);
  placeModel(qabaqSag, qabaqSagTransform);
  placeModel(arxaSol, arxaSolTransform);
  placeModel(arxaSag, arxaSagTransform);
}

}  // namespace bd::game
