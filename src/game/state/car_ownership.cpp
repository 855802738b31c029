/*
 * Answers whether a car is owned from the saved flags, checking the index before the table lookup
 * that depends on it.
 */
#include "game/state/car_ownership.h"

#include "engine/prefs/pref_store.h"

namespace bd::game {

bool isCarOwned(const prefs::PrefStore& store, int carIndex) {
  if (carIndex < 0 || static_cast<size_t>(carIndex) >= kCarOwnershipKeys.size()) {
    return false;
  }
  const std::string_view key = kCarOwnershipKeys[static_cast<size_t>(carIndex)];
  return key.empty() || keys::isSet(store.getInt(key));
}

}  // namespace bd::game
