#include "game/missions/teleport.h"

#include "engine/core/type_builder.h"
#include "engine/physics/collider.h"
#include "engine/runtime/engine.h"

namespace bd::game {

void Teleport::describe(TypeBuilder<Teleport>& type) {
  type.field("teleportPlace", &Teleport::teleportPlace);
}

void Teleport::onTriggerEnter(Collider& other) {
  GameObject& visitor = other.gameObject();
  if (visitor.tag() != "Player" || !teleportPlace) {
    return;
  }
  visitor.setPosition(teleportPlace->position());
  // A body that follows the player must land with it, not sweep back across the city.
  engine().objectPlaced(visitor);
}

}  // namespace bd::game
