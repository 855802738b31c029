#pragma once

#include <span>
#include <string>

#include "game/state/pref_keys.h"

namespace bd::prefs {
class PrefStore;
}

namespace bd::game {

// Whether the saved game lets the player drive car `carIndex`, by the cars' ownership keys
// `carKeys` (by car index, as the scene hands them over): the free car 0 while its key
// ("defaultCar") holds 1, a car with no key always, the others once their key holds 1. An index
// outside the keys names no car and so is not owned; with no keys, no car is.
bool isCarOwned(const prefs::PrefStore& store, std::span<const std::string> carKeys, int carIndex);

}  // namespace bd::game
