/*
 * Subtracts the clock's delta every frame and deactivates the object at zero or below, so a timer
 * left at 0 hides it on the first frame.
 */
#include "game/hud/disabler_ui.h"

#include "engine/core/type_builder.h"
#include "engine/runtime/engine.h"

namespace bd::game {

void DisablerUI::describe(TypeBuilder<DisablerUI>& type) {
  type.field("timer", &DisablerUI::timer);
}

void DisablerUI::onFrame() {
  timer -= engine().clock().delta();
  if (timer <= 0.0f) {
    gameObject().setActive(false);
  }
}

}  // namespace bd::game
