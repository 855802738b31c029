#include "game/missions/street_race.h"

#include <gtest/gtest.h>

namespace bd::testing {
namespace {

using game::StreetRace;

// The race's two fields as the race manager holds them.
struct StreetRaceTest : ::testing::Test {
  bool running = false;
  float timeLeft = StreetRace::kRaceTime;
  StreetRace race{running, timeLeft};
};

TEST_F(StreetRaceTest, OneBetOfFiftyARace) {
  struct Case {
    int held;
    bool betPlaced;
    bool takes;
  };
  for (const Case& c : {Case{50, false, true}, Case{49, false, false}, Case{1000, true, false},
                        Case{-10, false, false}}) {
    SCOPED_TRACE(c.held);
    EXPECT_EQ(race.mayBet(c.held, c.betPlaced), c.takes);
  }
}

TEST_F(StreetRaceTest, TheClockRunsOnlyWhileARaceIsOnAndLosesItAtZero) {
  EXPECT_FALSE(race.runDown(200.0f));
  EXPECT_FLOAT_EQ(timeLeft, 120.0f) << "no race, no clock";
  race.setUp();
  EXPECT_TRUE(running);
  EXPECT_FALSE(race.runDown(119.5f));
  EXPECT_FLOAT_EQ(timeLeft, 0.5f);
  EXPECT_TRUE(race.runDown(0.5f)) << "exactly at zero the time has run out";
}

// Won or lost, and whatever a script left on the clock, the next race has the whole time.
TEST_F(StreetRaceTest, EveryRaceHasTheRaceTimeSetAtTheStart) {
  race.setRaceTime(90.0f);
  race.setUp();
  timeLeft = 0.05f;
  race.end();
  EXPECT_FALSE(running);
  EXPECT_FLOAT_EQ(timeLeft, 90.0f);
  race.setUp();
  race.runDown(10.0f);
  race.end();
  EXPECT_FLOAT_EQ(timeLeft, 90.0f);
}

}  // namespace
}  // namespace bd::testing
