#include "game/state/state_types.h"

#include "engine/core/type_builder.h"
#include "game/state/money.h"

namespace bd::game {

// Each class describes its own fields and operations; this list gives the subsystem's classes
// their names.
void describeStateTypes(TypeRegistry& types) {
  registerType<Money>(types, "Money");
}

}  // namespace bd::game
