#pragma once

#include "game/state/pref_keys.h"
#include "game/state/roster.h"

namespace bd::prefs {
class PrefStore;
}

namespace bd::game {

// Whether the saved game lets the player drive car `carIndex`, by the roster's keys: the free
// car 0 while its key ("defaultCar") holds 1, a car with no key always, the others once their
// key holds 1. An index outside 0..7 names no car and so is not owned, nor is any car before a
// roster is known.
bool isCarOwned(const prefs::PrefStore& store, int carIndex);

}  // namespace bd::game
