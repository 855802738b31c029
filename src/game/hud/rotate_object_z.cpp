#include "game/hud/rotate_object_z.h"

#include "engine/core/game_object.h"

namespace bd::game {

void RotateObjectZ::onFrame() {
  GameObject& spun = gameObject();
  spun.setLocalRotation(spun.localRotation() * math::angleAxis(hiz, math::kForward));
}

}  // namespace bd::game
