#include "game/missions/missions_types.h"

#include "engine/core/type_builder.h"

namespace bd::game {

void describeMissionsTypes(TypeRegistry& /*types*/) {}

}  // namespace bd::game
