/*
 * Checks how a best time is read from a stored integer of milliseconds and when a new run replaces
 * it. Runs are offered in seconds and compared in milliseconds, and 0 stands for no time both in
 * the store and as the result of a conversion that fails.
 */
#include "game/missions/parkour_best.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace bd::testing {
namespace {

using game::ParkourBest;

// Both 0 and an impossible value read as no best; `junk` tells the two apart.
struct StoredCase {
  int32_t stored;
  std::optional<int32_t> best;
  bool junk;
};

// Whatever the saved game holds under the key, the best reads as a time or as none.
TEST(ParkourBestTest, AStoredValueReadsAsABestOnlyWhenARunCouldTakeIt) {
  for (const StoredCase& c : {
           StoredCase{0, std::nullopt, false},  // absent: no run won yet
           StoredCase{12345, 12345, false},
           StoredCase{1, 1, false},
           StoredCase{ParkourBest::kLongestMs, ParkourBest::kLongestMs, false},
           StoredCase{ParkourBest::kLongestMs + 1, std::nullopt, true},
           StoredCase{-1, std::nullopt, true},
           StoredCase{std::numeric_limits<int32_t>::min(), std::nullopt, true},
           StoredCase{std::numeric_limits<int32_t>::max(), std::nullopt, true},
       }) {
    SCOPED_TRACE(c.stored);
    const ParkourBest best(c.stored);
    EXPECT_EQ(best.millis(), c.best);
    EXPECT_EQ(best.storedJunk(), c.junk);
  }
}

TEST(ParkourBestTest, TheFirstWonRunIsTheBestAndOnlyAFasterOneReplacesIt) {
  ParkourBest best(0);
  EXPECT_TRUE(best.offer(12.3456f)) << "the first run";
  // 12.3456 s is 12345.6 ms and is rounded to the nearest; cutting it off would give 12345.
  EXPECT_EQ(best.millis(), 12346);
  EXPECT_FALSE(best.offer(14.0f)) << "a slower run";
  EXPECT_FALSE(best.offer(12.3456f)) << "a tie";
  EXPECT_EQ(best.millis(), 12346);
  EXPECT_TRUE(best.offer(11.8f));
  EXPECT_EQ(best.millis(), 11800);
}

TEST(ParkourBestTest, AJunkValueGivesWayToTheNextWonRun) {
  ParkourBest best(-40);
  ASSERT_TRUE(best.storedJunk());
  EXPECT_TRUE(best.offer(20.0f));
  EXPECT_EQ(best.millis(), 20000);
  EXPECT_FALSE(best.storedJunk());
}

TEST(ParkourBestTest, ATimeNoBestCouldHoldIsNoBest) {
  ParkourBest best(15000);
  for (const float seconds :
       {0.0f, -3.0f, 4000.0f, std::nanf(""), std::numeric_limits<float>::infinity()}) {
    SCOPED_TRACE(seconds);
    // These become 0, which is less than 15000, so offer has to refuse 0 itself and not just
    // compare times.
    EXPECT_EQ(game::runMillis(seconds), 0);
    EXPECT_FALSE(best.offer(seconds));
    EXPECT_EQ(best.millis(), 15000);
  }
}

TEST(ParkourBestTest, ATimeReadsToTheHundredth) {
  EXPECT_EQ(game::secondsText(12346), "12.35 s");
  EXPECT_EQ(game::secondsText(11800), "11.80 s");
  EXPECT_EQ(game::secondsText(9004), "9.00 s");
  // 59.995 rounds up to 60.00 and stays in seconds; there is no step to minutes.
  EXPECT_EQ(game::secondsText(59995), "60.00 s");
}

}  // namespace
}  // namespace bd::testing
