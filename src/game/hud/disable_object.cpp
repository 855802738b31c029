/*
 * Deactivates the component's own object when the operation butof is called; nothing here
 * activates it again.
 */
#include "game/hud/disable_object.h"

#include "engine/core/game_object.h"
#include "engine/core/type_builder.h"

namespace bd::game {

void DisableObject::describe(TypeBuilder<DisableObject>& type) {
  type.operation("butof", &DisableObject::butof);
}

void DisableObject::butof() {
  gameObject().setActive(false);
}

}  // namespace bd::game
