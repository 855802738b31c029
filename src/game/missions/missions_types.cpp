#include "game/missions/missions_types.h"

#include "engine/core/type_builder.h"
#include "game/missions/key_finder.h"
#include "game/missions/teleport.h"

namespace bd::game {

namespace {

void describeKeyHunt(TypeRegistry& types) {
  describe<KeyFinder>(types, "KeyFinder")
      .computed("instance", FieldKind::Reference,
                [](KeyFinder&) { return static_cast<Component*>(KeyFinder::instance.get()); })
      .field("keyFound", &KeyFinder::keyFound)
      .field("isFinished", &KeyFinder::isFinished)
      .field("FounderOverText", &KeyFinder::FounderOverText)
      .field("Checker", &KeyFinder::Checker)
      .field("keyPapka", &KeyFinder::keyPapka);
  describe<Teleport>(types, "Teleport").field("teleportPlace", &Teleport::teleportPlace);
}

}  // namespace

void describeMissionsTypes(TypeRegistry& types) {
  describeKeyHunt(types);
}

}  // namespace bd::game
