#include "game/state/car_ownership.h"

#include "engine/prefs/pref_store.h"

namespace bd::game {

bool isCarOwned(const prefs::PrefStore& store, int carIndex) {
  const Roster& cars = roster();
  if (!cars.known || carIndex < 0 || static_cast<size_t>(carIndex) >= cars.cars.size()) {
    return false;
  }
  const std::string& key = cars.cars[static_cast<size_t>(carIndex)].key;
  return key.empty() || keys::isSet(store.getInt(key));
}

}  // namespace bd::game
