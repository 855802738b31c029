#include "game/state/car_ownership.h"

#include <array>
#include <string_view>

#include "engine/prefs/pref_store.h"
#include "game/state/pref_keys.h"

namespace bd::game {

namespace {

// Index = car index; an empty key marks a car that is always owned.
constexpr std::array<std::string_view, 8> kOwnershipKeys = {keys::kDefaultCar, keys::kAmerica,
                                                            keys::kVan,        keys::kFe,
                                                            keys::kMustang,    {},
                                                            keys::kAmbulance,  {}};

}  // namespace

bool isCarOwned(const prefs::PrefStore& store, int carIndex) {
  if (carIndex < 0 || static_cast<size_t>(carIndex) >= kOwnershipKeys.size()) {
    return false;
  }
  const std::string_view key = kOwnershipKeys[static_cast<size_t>(carIndex)];
  return key.empty() || keys::isSet(store.getInt(key));
}

}  // namespace bd::game
