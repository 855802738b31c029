#include "game/front_end/menu_car.h"

#include <cmath>

#include "engine/core/type_builder.h"
#include "engine/runtime/engine.h"

namespace bd::game {

void MenuCar::describe(TypeBuilder<MenuCar>& type) {
  type.field("startPos", &MenuCar::startPos).field("finalPos", &MenuCar::finalPos);
}

namespace {
// The car closes this share of the remaining way in every sixtieth of a second, whatever the
// frame rate.
constexpr float kShareAt60Hz = 0.021f;
}  // namespace

void MenuCar::onFrame() {
  const float frames = engine().clock().delta() * 60.0f;
  const float share = 1.0f - std::pow(1.0f - kShareAt60Hz, frames);
  GameObject& car = gameObject();
  car.setPosition(math::lerp(car.position(), finalPos, share));
}

}  // namespace bd::game
