#pragma once

#include "engine/core/scene.h"
#include "game/front_end/buy_system.h"
#include "game/front_end/selection_menu.h"
#include "game/state/roster.h"

namespace bd::scenes {

// The selection scene's shop: a lock icon and a buy button with its price for every character
// (in the menu's PersonPapka) and every car (in its CarsBuyPapka), and the no-money message.
// Call it once the menu holds its models, its phase groups and its confirm buttons. It sells by
// `roster`, the keys and prices of the scene's tables.
game::BuySystem& addBuySystem(Scene& scene, GameObject& canvas, game::SelectionMenu& menu,
                              const game::Roster& roster);

}  // namespace bd::scenes
