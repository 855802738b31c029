#include "game/vehicles/speedometer.h"

#include <spdlog/spdlog.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/type_builder.h"
#include "engine/math/math.h"

namespace bd::game {

namespace {

constexpr float kKmhPerUnitPerSecond = 3.6f;

}  // namespace

void Speedometer::describe(TypeBuilder<Speedometer>& type) {
  type.field("target", &Speedometer::target)
      .field("maxspeed", &Speedometer::maxspeed)
      .field("minSpeedArrowAngle", &Speedometer::minSpeedArrowAngle)
      .field("maxSpeedArrowAngle", &Speedometer::maxSpeedArrowAngle)
      .field("speedLabel", &Speedometer::speedLabel)
      .field("arrow", &Speedometer::arrow)
      .computed("speed", FieldKind::Plain, [](Speedometer& s) { return s.speed; })
      .field("AS", &Speedometer::AS);
}

// Without a body there is no speed to show, so the display keeps what it showed last.
void Speedometer::onFrame() {
  if (!target) {
    return;
  }
  speed = target->speed() * kKmhPerUnitPerSecond;
  showOnLabel();
  const float fraction = fractionOfMaxSpeed();
  turnNeedle(fraction);
  // The pitch goes on rising past the top speed, unlike the needle.
  if (AS) {
    AS->pitch = fraction * 2.0f + 1.0f;
  }
}

// A top speed of 0 or less is a fault of the scene; it would turn the needle and pitch into
// NaN or infinity, so the display reads as at rest instead.
float Speedometer::fractionOfMaxSpeed() {
  if (maxspeed > 0.0f) {
    return speed / maxspeed;
  }
  if (!warnedNoMaxSpeed_) {
    spdlog::warn(
        "Speedometer on '{}': maxspeed is {}, not above 0; the needle and pitch stay at "
        "rest",
        gameObject().name(), maxspeed);
    warnedNoMaxSpeed_ = true;
  }
  return 0.0f;
}

void Speedometer::showOnLabel() const {
  if (speedLabel) {
    speedLabel->text = fmt::format("{:.0f}km/h", std::trunc(speed));
  }
}

// The needle stops at its end angle, whatever the speed.
void Speedometer::turnNeedle(float fraction) const {
  if (arrow) {
    const float angle = math::lerp(minSpeedArrowAngle, maxSpeedArrowAngle, fraction);
    arrow->setLocalRotation(math::fromEuler({0.0f, 0.0f, angle}));
  }
}

}  // namespace bd::game
