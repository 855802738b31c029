#include "game/hud/gun_fight.h"

#include "engine/core/type_builder.h"

namespace bd::game {

// It does no work of its own: nothing to address.
void GunFight::describe(TypeBuilder<GunFight>& /*type*/) {}

}  // namespace bd::game
