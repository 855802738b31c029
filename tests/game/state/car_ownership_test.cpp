/*
 * Checks which of the eight shipped cars count as owned for given flags in the saved game. Six
 * cars have a flag that must be exactly 1, while cars 5 and 7 are owned without one. Each case
 * starts from an empty store, so no flag carries over from another.
 */
#include "game/state/car_ownership.h"

#include <gtest/gtest.h>

#include <string_view>

#include "../../support/shipped_roster.h"
#include "engine/prefs/memory_pref_store.h"
#include "game/state/pref_keys.h"

namespace bd::testing {
namespace {

using game::isCarOwned;

// In car order but without cars 5 and 7, so a position here is not always a car index: the last
// entry is at position 5 and belongs to car 6.
constexpr std::string_view kCarFlags[] = {game::keys::kDefaultCar, game::keys::kAmerica,
                                          game::keys::kVan,        game::keys::kFe,
                                          game::keys::kMustang,    game::keys::kAmbulance};

struct OwnershipCase {
  int flagValue;  // written to every car's key; 0: none written
  bool owned[8];
};

TEST(CarOwnershipTest, WithoutAFlagOfOneOnlyCarsFiveAndSevenAreOwned) {
  // The 2 shows that a flag which is merely not zero does not make a car owned.
  const OwnershipCase cases[] = {
      {0, {false, false, false, false, false, true, false, true}},
      {2, {false, false, false, false, false, true, false, true}},
  };
  for (const OwnershipCase& c : cases) {
    prefs::MemoryPrefStore store;
    if (c.flagValue != 0) {
      for (std::string_view flag : kCarFlags) {
        store.setInt(flag, c.flagValue);
      }
    }
    for (int car = 0; car < 8; ++car) {
      EXPECT_EQ(isCarOwned(store, shippedCarKeys(), car), c.owned[car])
          << "car " << car << ", flags " << c.flagValue;
    }
  }
}

TEST(CarOwnershipTest, EachFlagOwnsItsOwnCar) {
  const std::pair<std::string_view, int> flags[] = {
      {game::keys::kDefaultCar, 0}, {game::keys::kAmerica, 1}, {game::keys::kVan, 2},
      {game::keys::kFe, 3},         {game::keys::kMustang, 4}, {game::keys::kAmbulance, 6}};
  for (const auto& [flag, car] : flags) {
    prefs::MemoryPrefStore store;
    store.setInt(flag, 1);
    for (int other = 0; other < 8; ++other) {
      EXPECT_EQ(isCarOwned(store, shippedCarKeys(), other),
                other == car || other == 5 || other == 7)
          << flag << " and car " << other;
    }
  }
}

TEST(CarOwnershipTest, AnIndexOutsideTheListIsNoCar) {
  prefs::MemoryPrefStore store;
  // Just below the first index, just past the last one (7), and far outside.
  for (int car : {-1, 8, 1000}) {
    EXPECT_FALSE(isCarOwned(store, shippedCarKeys(), car)) << car;
  }
}

// Keys not handed over yet own nothing, not even the cars the tables give away.
TEST(CarOwnershipTest, WithoutKeysNoCarIsOwned) {
  prefs::MemoryPrefStore store;
  for (std::string_view flag : kCarFlags) {
    store.setInt(flag, 1);
  }
  for (int car = 0; car < 8; ++car) {
    // Every flag is 1 here, so only the empty key list can make the answer false.
    EXPECT_FALSE(isCarOwned(store, {}, car)) << car;
  }
}

}  // namespace
}  // namespace bd::testing
