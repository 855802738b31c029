/*
 * Builds the roster once, on first use, and lists the car keys in its order, so indices match
 * between them.
 */
#include "shipped_roster.h"

#include "scenes/cast.h"

namespace bd::testing {

const game::Roster& shippedRoster() {
  static const game::Roster kShipped = scenes::shippedCast().roster();
  return kShipped;
}

std::vector<std::string> shippedCarKeys() {
  std::vector<std::string> keys;
  for (const game::RosterEntry& car : shippedRoster().cars) {
    keys.push_back(car.key);
  }
  return keys;
}

}  // namespace bd::testing
