#pragma once

namespace bd::prefs {
class PrefStore;
}

namespace bd::game {

// Whether the saved game lets the player drive car `carIndex`: the free car 0 while
// "defaultCar" holds 1, cars 5 and 7 always, the others once their key holds 1. An index outside
// 0..7 names no car and so is not owned.
bool isCarOwned(const prefs::PrefStore& store, int carIndex);

}  // namespace bd::game
