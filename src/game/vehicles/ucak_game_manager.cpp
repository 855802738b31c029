#include "game/vehicles/ucak_game_manager.h"

#include "engine/core/type_builder.h"

namespace bd::game {

// No fields and no operations: scripts and scenes only find it by its name.
void UcakGameManager::describe(TypeBuilder<UcakGameManager>& /*type*/) {}

}  // namespace bd::game
