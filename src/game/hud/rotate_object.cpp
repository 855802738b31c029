/*
 * Multiplies a small turn onto the right of the local rotation, so the axis tilts with the object;
 * a `hiz` of 2 gives 10 degrees.
 */
#include "game/hud/rotate_object.h"

#include "engine/core/game_object.h"
#include "engine/core/type_builder.h"

namespace bd::game {

void RotateObject::describe(TypeBuilder<RotateObject>& type) {
  type.field("hiz", &RotateObject::hiz);
}

namespace {
constexpr float kDegreesPerUnit = 5.0f;
}

void RotateObject::onFrame() {
  GameObject& spun = gameObject();
  spun.setLocalRotation(spun.localRotation() * math::angleAxis(hiz * kDegreesPerUnit, math::kUp));
}

}  // namespace bd::game
