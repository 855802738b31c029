/*
 * Gives the header's static slot its one definition.
 */
#include "game/common/player_weapons.h"

namespace bd::game {

Published<PlayerWeapons> PlayerWeapons::instance;

}  // namespace bd::game
