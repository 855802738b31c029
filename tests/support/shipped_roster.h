#pragma once

#include <string>
#include <vector>

#include "game/state/roster.h"

// The ownership keys and prices of the tables shipped with the game, as any scene build hands
// them to the components that go by them; tests that build those components without a scene
// hand them over the same way.
namespace bd::testing {

const game::Roster& shippedRoster();
// The shipped cars' ownership keys by car index.
std::vector<std::string> shippedCarKeys();

}  // namespace bd::testing
