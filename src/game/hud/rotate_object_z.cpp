/*
 * Turns the object about its own forward axis by `hiz` degrees every frame, with no scaling and
 * whatever the frame time.
 */
#include "game/hud/rotate_object_z.h"

#include "engine/core/game_object.h"
#include "engine/core/type_builder.h"

namespace bd::game {

void RotateObjectZ::describe(TypeBuilder<RotateObjectZ>& type) {
  type.field("hiz", &RotateObjectZ::hiz);
}

void RotateObjectZ::onFrame() {
  GameObject& spun = gameObject();
  spun.setLocalRotation(spun.localRotation() * math::angleAxis(hiz, math::kForward));
}

}  // namespace bd::game
