#include "game/on_foot/on_foot_types.h"

#include "engine/core/type_builder.h"

namespace bd::game {

void describeOnFootTypes(TypeRegistry& /*types*/) {}

}  // namespace bd::game
