#include "game/vehicles/car_camera_follow.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/type_builder.h"
#include "engine/math/rotation.h"
#include "engine/physics/physics_world.h"
#include "engine/runtime/engine.h"
#include "game/common/clear_view.h"

namespace bd::game {

void CarCameraFollow::describe(TypeBuilder<CarCameraFollow>& type) {
  type.field("target", &CarCameraFollow::target)
      .field("offset", &CarCameraFollow::offset)
      .field("lookAt", &CarCameraFollow::lookAt)
      .field("sharpness", &CarCameraFollow::sharpness)
      .field("pivot", &CarCameraFollow::pivot);
}

// A view switched on starts where it belongs instead of sweeping in from where it was left; the
// first frame starts it again, for a car that is put somewhere right after its view is switched
// on (the plane at the start of its flight).
void CarCameraFollow::onEnable() {
  startAnew_ = true;
  if (target) {
    startInPlace();
  }
}

void CarCameraFollow::onLateFrame() {
  if (!target) {
    return;
  }
  if (startAnew_ || sharpness <= 0.0f || jumped()) {
    startInPlace();
    return;
  }
  // The share of the gap closed this frame: frames of any length add up to the same pursuit.
  const float closed = 1.0f - std::exp(-sharpness * engine().clock().delta());
  chased_ = glm::mix(chased_, wantedPosition(), closed);
  lastTarget_ = target->position();
  lookFrom(chased_);
}

Vec3 CarCameraFollow::wantedPosition() const {
  return target->position() + target->rotation() * offset;
}

bool CarCameraFollow::jumped() const {
  const float reach = kJump + kFastest * engine().clock().delta();
  return glm::length(target->position() - lastTarget_) > reach;
}

void CarCameraFollow::startInPlace() {
  startAnew_ = false;
  chased_ = wantedPosition();
  lastTarget_ = target->position();
  lookFrom(chased_);
}

// Looking at the car from the smoothed place keeps the car steady in the picture while the
// camera lags behind it.
void CarCameraFollow::lookFrom(Vec3 position) {
  GameObject& camera = gameObject();
  const ViewLine line{target->position() + target->rotation() * pivot, position, target.get(),
                      layerMask};
  const Vec3 place = clearViewPlace(engine().system<physics::PhysicsWorld>(), line);
  camera.setPosition(place);
  const Vec3 focus = target->position() + target->rotation() * lookAt;
  const Vec3 ahead = focus - place;
  if (glm::length(ahead) > 1e-4f) {
    camera.setRotation(math::lookRotation(glm::normalize(ahead), math::kUp));
  }
}

}  // namespace bd::game
