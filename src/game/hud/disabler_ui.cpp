#include "game/hud/disabler_ui.h"

#include "engine/core/engine.h"

namespace bd::game {

void DisablerUI::onFrame() {
  timer -= engine().clock().delta();
  if (timer <= 0.0f) {
    gameObject().setActive(false);
  }
}

}  // namespace bd::game
