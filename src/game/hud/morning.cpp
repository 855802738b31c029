#include "game/hud/morning.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/type_builder.h"
#include "engine/runtime/engine.h"

namespace bd::game {

// The cycle runs on game time alone: nothing to address.
void Morning::describe(TypeBuilder<Morning>& /*type*/) {}

namespace {
constexpr Vec3 kPivot{250.0f, 0.0f, 250.0f};
constexpr float kDegreesPerSecond = 0.4f;
}  // namespace

void Morning::onFrame() {
  const Quat turn = math::angleAxis(kDegreesPerSecond * engine().clock().delta(), math::kRight);
  GameObject& sun = gameObject();
  // A turn about a point moves the object round the point as well as turning it.
  sun.setPosition(kPivot + turn * (sun.position() - kPivot));
  sun.setRotation(glm::normalize(turn * sun.rotation()));
}

}  // namespace bd::game
