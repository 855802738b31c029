/*
 * Looks up a car's ownership key in the store, checking the index before the cast so a negative
 * one cannot wrap.
 */
#include "game/state/car_ownership.h"

#include "engine/prefs/pref_store.h"

namespace bd::game {

bool isCarOwned(const prefs::PrefStore& store, std::span<const std::string> carKeys, int carIndex) {
  if (carIndex < 0 || static_cast<size_t>(carIndex) >= carKeys.size()) {
    return false;
  }
  const std::string& key = carKeys[static_cast<size_t>(carIndex)];
  return key.empty() || keys::isSet(store.getInt(key));
}

}  // namespace bd::game
