#include "game/vehicles/car_camera_follow.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/type_builder.h"
#include "engine/math/rotation.h"
#include "engine/runtime/engine.h"

namespace bd::game {

void CarCameraFollow::describe(TypeBuilder<CarCameraFollow>& type) {
  type.field("target", &CarCameraFollow::target)
      .field("offset", &CarCameraFollow::offset)
      .field("lookAt", &CarCameraFollow::lookAt)
      .field("sharpness", &CarCameraFollow::sharpness);
}

// A view switched on starts where it belongs instead of sweeping in from where it was left.
void CarCameraFollow::onEnable() {
  if (target) {
    lookFrom(wantedPosition());
  }
}

void CarCameraFollow::onLateFrame() {
  if (!target) {
    return;
  }
  const Vec3 wanted = wantedPosition();
  if (sharpness <= 0.0f) {
    lookFrom(wanted);
    return;
  }
  // The share of the gap closed this frame: frames of any length add up to the same pursuit.
  const float closed = 1.0f - std::exp(-sharpness * engine().clock().delta());
  lookFrom(glm::mix(gameObject().position(), wanted, closed));
}

Vec3 CarCameraFollow::wantedPosition() const {
  return target->position() + target->rotation() * offset;
}

// Looking at the car from the smoothed place keeps the car steady in the picture while the
// camera lags behind it.
void CarCameraFollow::lookFrom(Vec3 position) {
  GameObject& camera = gameObject();
  camera.setPosition(position);
  const Vec3 focus = target->position() + target->rotation() * lookAt;
  const Vec3 ahead = focus - position;
  if (glm::length(ahead) > 1e-4f) {
    camera.setRotation(math::lookRotation(glm::normalize(ahead), math::kUp));
  }
}

}  // namespace bd::game
