/*
 * Turns pointer positions into a stick's offset and a wheel's angle, and keeps the interface's
 * list of axis controls up to date. A grab starts a hold and passes its position on to the same
 * drag code that later moves use, and letting go ends the hold. The stick recentres at once, while
 * the wheel turns back frame by frame.
 */
#include "engine/ui/touch_controls.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene.h"
#include "engine/core/type_builder.h"
#include "engine/ui/ui_system.h"

namespace bd::ui {

namespace {

constexpr float kDegreesPerRadian = 57.2957795f;

// The bearing of a point from a centre, clockwise from straight up, in degrees.
float bearing(Vec2 from, Vec2 to) {
  const Vec2 d = to - from;
  // The arguments are swapped from the usual y, x so that zero is straight up: an offset of (0, 1)
  // gives 0 degrees and (1, 0) gives 90.
  return std::atan2(d.x, d.y) * kDegreesPerRadian;
}

// Brings a difference of two bearings to the short way round: from 170 to -170 is -340, which
// becomes a turn of 20.
float wrapDegrees(float degrees) {
  while (degrees > 180.0f) {
    degrees -= 360.0f;
  }
  while (degrees < -180.0f) {
    degrees += 360.0f;
  }
  return degrees;
}

}  // namespace

// The interface reads the controls that feed axes every frame, so they tell it when they are on.
void Joystick::onEnable() {
  scene().system<UiSystem>().switchedOn(*this);
}

void Joystick::onDisable() {
  scene().system<UiSystem>().switchedOff(*this);
}

void Joystick::onDestroy() {
  // The interface keeps plain pointers to its controls, so a destroyed one must be off the list;
  // taking it off twice does no harm.
  scene().system<UiSystem>().switchedOff(*this);
}

void SteeringWheel::onEnable() {
  scene().system<UiSystem>().switchedOn(*this);
}

void SteeringWheel::onDisable() {
  scene().system<UiSystem>().switchedOff(*this);
}

void SteeringWheel::onDestroy() {
  scene().system<UiSystem>().switchedOff(*this);
}

void AxisButton::onEnable() {
  scene().system<UiSystem>().switchedOn(*this);
}

void AxisButton::onDisable() {
  scene().system<UiSystem>().switchedOff(*this);
}

void AxisButton::onDestroy() {
  scene().system<UiSystem>().switchedOff(*this);
}

void Joystick::describe(TypeBuilder<Joystick>& type) {
  type.field("horizontalAxis", &Joystick::horizontalAxis)
      .field("verticalAxis", &Joystick::verticalAxis)
      .field("held", &Joystick::held);
}

void SteeringWheel::describe(TypeBuilder<SteeringWheel>& type) {
  type.field("horizontalAxis", &SteeringWheel::horizontalAxis)
      .field("maxAngle", &SteeringWheel::maxAngle)
      .field("returnSpeed", &SteeringWheel::returnSpeed)
      .field("angle", &SteeringWheel::angle)
      .field("held", &SteeringWheel::held);
}

void AxisButton::describe(TypeBuilder<AxisButton>& type) {
  type.field("axis", &AxisButton::axis).field("value", &AxisButton::value);
}

float Joystick::travel(int screenWidth, int screenHeight) const {
  const Rect base = screenRect(screenWidth, screenHeight);
  return std::min(base.max.x - base.min.x, base.max.y - base.min.y) * 0.5f;
}

void Joystick::grab(Vec2 at, int screenWidth, int screenHeight) {
  held = true;
  drag(at, screenWidth, screenHeight);
}

void Joystick::drag(Vec2 at, int screenWidth, int screenHeight) {
  const float reach = travel(screenWidth, screenHeight);
  // A base without width or height would make the division below divide by zero.
  if (reach <= 0.0f) {
    knob = Vec2(0.0f);
    return;
  }
  const Vec2 offset = (at - screenRect(screenWidth, screenHeight).centre()) / reach;
  const float length = glm::length(offset);
  // Past the rim the direction is kept and the length cut to 1: (3, 4) becomes (0.6, 0.8).
  knob = length > 1.0f ? offset / length : offset;
}

void Joystick::letGo() {
  held = false;
  knob = Vec2(0.0f);
}

float SteeringWheel::steering() const {
  if (maxAngle <= 0.0f) {
    return 0.0f;
  }
  return std::clamp(angle / maxAngle, -1.0f, 1.0f);
}

void SteeringWheel::grab(Vec2 at, int screenWidth, int screenHeight) {
  held = true;
  // The first drag outside the hub then only notes the bearing, so the wheel does not jump to
  // where it was grabbed.
  anchored_ = false;
  drag(at, screenWidth, screenHeight);
}

void SteeringWheel::drag(Vec2 at, int screenWidth, int screenHeight) {
  const Rect rect = screenRect(screenWidth, screenHeight);
  const Vec2 centre = rect.centre();
  // Near the hub the bearing swings wildly with every pixel, so the wheel ignores it there.
  const float hub = std::min(rect.max.x - rect.min.x, rect.max.y - rect.min.y) * 0.1f;
  if (glm::length(at - centre) < hub) {
    return;
  }
  const float now = bearing(centre, at);
  if (!anchored_) {
    grabbedAt_ = now;
    anchored_ = true;
    return;
  }
  const float limit = std::max(maxAngle, 0.0f);
  // Adds the turn since the last drag, stopping at full lock: at 110 of 120 degrees, 20 more gives
  // 120. The bearing is noted even at the lock, so turning back acts at once.
  angle = std::clamp(angle + wrapDegrees(now - grabbedAt_), -limit, limit);
  grabbedAt_ = now;
}

void SteeringWheel::onFrame() {
  if (held || angle == 0.0f) {
    return;
  }
  // Unscaled, so that the wheel still settles while the game is paused.
  const float step = returnSpeed * scene().clock().unscaledDelta;
  // The last step lands exactly on zero instead of swinging past it. At 540 degrees a second, a
  // frame of 1/60 second turns the wheel back 9 degrees.
  if (returnSpeed <= 0.0f || std::abs(angle) <= step) {
    angle = 0.0f;
  } else {
    angle -= std::copysign(step, angle);
  }
}

}  // namespace bd::ui
