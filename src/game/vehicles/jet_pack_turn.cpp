#include "game/vehicles/jet_pack_turn.h"

#include "engine/core/game_object.h"
#include "engine/core/type_builder.h"
#include "engine/input/input.h"
#include "engine/runtime/engine.h"

namespace bd::game {

void JetPackTurn::describe(TypeBuilder<JetPackTurn>& type) {
  type.field("pack", &JetPackTurn::pack)
      .field("axis", &JetPackTurn::axis)
      .field("turnSpeed", &JetPackTurn::turnSpeed);
}

// A steady rate, not the axis's size: the buttons are on or off, and so is the turn.
void JetPackTurn::onFrame() {
  if (!pack || !pack->enabled()) {
    return;
  }
  const float held = engine().input().axis(axis);
  if (held == 0.0f) {
    return;
  }
  const float degrees = (held > 0.0f ? turnSpeed : -turnSpeed) * engine().clock().delta();
  GameObject& turned = pack->gameObject();
  turned.setRotation(math::angleAxis(degrees, math::kUp) * turned.rotation());
}

}  // namespace bd::game
