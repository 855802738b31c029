#pragma once

namespace bd {
class TypeRegistry;
}

namespace bd::game {

// Registers every component of the game, and the engine's own, under their names.
void describeAllTypes(TypeRegistry& types);

}  // namespace bd::game
