/*
 * Flies a plane from button flags and stands it on the ground again, placing the object directly
 * rather than pushing it with forces. The press and release handlers only record what is held, and
 * onFrame acts on it later. While isBreak is clear, a frame moves the plane, then changes its
 * speed, then turns it; once it is set, flight stops and readBrakeKeys calls breakSpeed. The lap
 * countdown runs in both states. speed carries over between flying and braking, so what one leaves
 * there is where the other starts.
 */
#include "game/vehicles/ucak_cont.h"

#include "engine/core/game_object.h"
#include "engine/core/type_builder.h"
#include "engine/input/input.h"
#include "engine/math/math.h"
#include "engine/runtime/engine.h"
#include "game/vehicles/general_float_text.h"

namespace bd::game {

namespace {

// A nose pointing straight down gains this much speed a second, one pointing up loses it.
constexpr float kDiveGain = -50.0f;
// At or below this height the brake lands the plane, which then stands at `landedHeight`.
constexpr float kLandingHeight = 13.0f;

// The new turn is multiplied on the right, so `axis` is read in the plane's own frame: kUp means
// the plane's up even when it is banked. On the left it would mean the world's up.
void turnAboutOwnAxis(GameObject& plane, Vec3 axis, float degrees) {
  plane.setRotation(plane.rotation() * math::angleAxis(degrees, axis));
}

}  // namespace

void UcakCont::describe(TypeBuilder<UcakCont>& type) {
  type.field("speed", &UcakCont::speed)
      .field("maxSpeed", &UcakCont::maxSpeed)
      .field("minSpeed", &UcakCont::minSpeed)
      .field("rotSpeed1", &UcakCont::rotSpeed1)
      .field("rotSpeed2", &UcakCont::rotSpeed2)
      .field("isBreak", &UcakCont::isBreak)
      .field("Timer", &UcakCont::Timer)
      .field("LapTimer", &UcakCont::LapTimer)
      .field("gasForward", &UcakCont::gasForward)
      .field("gasBack", &UcakCont::gasBack)
      .field("TurnLeft", &UcakCont::TurnLeft)
      .field("TurnRight", &UcakCont::TurnRight)
      .field("rotateLeft", &UcakCont::rotateLeft)
      .field("rotateRight", &UcakCont::rotateRight)
      .field("rotateUp", &UcakCont::rotateUp)
      .field("rotateDown", &UcakCont::rotateDown)
      .field("landedHeight", &UcakCont::landedHeight)
      .operation("PlaneGasForwardPressed", &UcakCont::PlaneGasForwardPressed)
      .operation("PlaneGasForwardReleased", &UcakCont::PlaneGasForwardReleased)
      .operation("PlaneGasBackPressed", &UcakCont::PlaneGasBackPressed)
      .operation("PlaneGasBackReleased", &UcakCont::PlaneGasBackReleased)
      .operation("PlaneLeftPressed", &UcakCont::PlaneLeftPressed)
      .operation("PlaneLeftReleased", &UcakCont::PlaneLeftReleased)
      .operation("PlaneRightPressed", &UcakCont::PlaneRightPressed)
      .operation("PlaneRightReleased", &UcakCont::PlaneRightReleased)
      .operation("rotateLeftPressed", &UcakCont::rotateLeftPressed)
      .operation("rotateLeftReleased", &UcakCont::rotateLeftReleased)
      .operation("rotateRightPressed", &UcakCont::rotateRightPressed)
      .operation("rotateRightReleased", &UcakCont::rotateRightReleased)
      .operation("rotateUpPressed", &UcakCont::rotateUpPressed)
      .operation("rotateUpReleased", &UcakCont::rotateUpReleased)
      .operation("rotateDownPressed", &UcakCont::rotateDownPressed)
      .operation("rotateDownReleased", &UcakCont::rotateDownReleased)
      .operation("breakSpeed", &UcakCont::breakSpeed)
      .operation("Land", &UcakCont::Land)
      .operation("TakeOff", &UcakCont::TakeOff);
}

// The flags keep their values while isBreak stops flight, so a button still held at take-off acts
// at once.
void UcakCont::PlaneGasForwardPressed() {
  gasForward = true;
}
void UcakCont::PlaneGasForwardReleased() {
  gasForward = false;
}
void UcakCont::PlaneGasBackPressed() {
  gasBack = true;
}
void UcakCont::PlaneGasBackReleased() {
  gasBack = false;
}
void UcakCont::PlaneLeftPressed() {
  TurnLeft = true;
}
void UcakCont::PlaneLeftReleased() {
  TurnLeft = false;
}
void UcakCont::PlaneRightPressed() {
  TurnRight = true;
}
void UcakCont::PlaneRightReleased() {
  TurnRight = false;
}
void UcakCont::rotateLeftPressed() {
  rotateLeft = true;
}
void UcakCont::rotateLeftReleased() {
  rotateLeft = false;
}
void UcakCont::rotateRightPressed() {
  rotateRight = true;
}
void UcakCont::rotateRightReleased() {
  rotateRight = false;
}
void UcakCont::rotateUpPressed() {
  rotateUp = true;
}
void UcakCont::rotateUpReleased() {
  rotateUp = false;
}
void UcakCont::rotateDownPressed() {
  rotateDown = true;
}
void UcakCont::rotateDownReleased() {
  rotateDown = false;
}

void UcakCont::Land() {
  isBreak = true;
}

// Leaves speed alone. After a landing it is 0, and with a positive minSpeed the first flying frame
// lifts it to minSpeed; since fly moves before it changes speed, the plane starts moving one frame
// later.
void UcakCont::TakeOff() {
  isBreak = false;
}

void UcakCont::onFrame() {
  const float dt = engine().clock().delta();
  if (!isBreak) {
    fly(dt);
  }
  countLap(dt);
  readBrakeKeys();
}

void UcakCont::fly(float dt) {
  GameObject& plane = gameObject();
  plane.setPosition(plane.position() + plane.forward() * dt * speed);
  changeSpeed(dt);
  turn(dt);
}

// The throttle works per frame, not per second; the pitch of the nose per second.
void UcakCont::changeSpeed(float dt) {
  if (gasForward && speed < maxSpeed) {
    speed += 1.0f;
  }
  if (gasBack && speed > maxSpeed) {
    speed -= 1.0f;
  }
  // With the nose 30 degrees down, forward().y is -0.5, so a frame of 0.02 s adds 0.5 to the
  // speed.
  speed += gameObject().forward().y * dt * kDiveGain;
  // Speed may drift outside the two limits before it snaps back. With a minSpeed of 20, 10 is kept
  // but 9.9 becomes 20; with a maxSpeed of 100, 200 is kept but 201 becomes 100.
  if (speed < 0.5f * minSpeed) {
    speed = minSpeed;
  }
  if (speed > 2.0f * maxSpeed) {
    speed = maxSpeed;
  }
}

void UcakCont::turn(float dt) {
  GameObject& plane = gameObject();
  const float rollAndPitch = rotSpeed1 * dt;
  const float yaw = rotSpeed2 * dt;
  // The turns apply one after another, each on the rotation the last one left, so their order
  // affects the result. Opposite buttons held together cancel out.
  if (rotateLeft) {
    turnAboutOwnAxis(plane, math::kForward, rollAndPitch);
  }
  if (rotateRight) {
    turnAboutOwnAxis(plane, math::kForward, -rollAndPitch);
  }
  if (rotateUp) {
    turnAboutOwnAxis(plane, math::kRight, rollAndPitch);
  }
  if (rotateDown) {
    turnAboutOwnAxis(plane, math::kRight, -rollAndPitch);
  }
  if (TurnLeft) {
    turnAboutOwnAxis(plane, math::kUp, -yaw);
  }
  if (TurnRight) {
    turnAboutOwnAxis(plane, math::kUp, yaw);
  }
}

void UcakCont::countLap(float dt) {
  // Nothing stops the count at zero; it runs on into negative numbers, with or without a label to
  // show it.
  LapTimer -= dt;
  if (Timer) {
    Timer->text = generalFloatText(LapTimer);
  }
}

// B pressed in this frame brakes in this frame; C in the same frame wins over it.
void UcakCont::readBrakeKeys() {
  const input::Input& keys = engine().input();
  if (keys.keyDown("b")) {
    isBreak = true;
  }
  if (keys.keyDown("c")) {
    isBreak = false;
  } else if (isBreak) {
    breakSpeed();
  }
}

void UcakCont::breakSpeed() {
  GameObject& plane = gameObject();
  const float dt = engine().clock().delta();
  plane.setPosition(plane.position() - plane.forward() * dt * speed);
  const Vec3 at = plane.position();
  // Height is tested after this frame's step. Above the limit, speed and attitude stay as they
  // were.
  if (at.y > kLandingHeight) {
    return;
  }
  plane.setPosition({at.x, landedHeight, at.z});
  speed = 0.0f;
  // Keeping only the y angle levels roll and pitch but preserves the heading.
  plane.setEulerAngles({0.0f, plane.eulerAngles().y, 0.0f});
}

}  // namespace bd::game
