#pragma once

#include <array>
#include <string_view>

#include "game/state/pref_keys.h"
#include "game/state/roster.h"

namespace bd::prefs {
class PrefStore;
}

namespace bd::game {

// The key that records the ownership of each car, by car index; an empty key marks a car that
// is always owned. The shop sells them by these keys.
inline constexpr std::array<std::string_view, kCarCount> kCarOwnershipKeys = {
    keys::kDefaultCar, keys::kAmerica,
    keys::kVan,        keys::kFe,
    keys::kMustang,    {},
    keys::kAmbulance,  {}};

// Whether the saved game lets the player drive car `carIndex`: the free car 0 while
// "defaultCar" holds 1, cars 5 and 7 always, the others once their key holds 1. An index outside
// 0..7 names no car and so is not owned.
bool isCarOwned(const prefs::PrefStore& store, int carIndex);

}  // namespace bd::game
