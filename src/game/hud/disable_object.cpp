#include "game/hud/disable_object.h"

#include "engine/core/game_object.h"

namespace bd::game {

void DisableObject::butof() {
  gameObject().setActive(false);
}

}  // namespace bd::game
