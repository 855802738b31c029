/*
 * Checks when a timed cup mission is won, lost or still running, and what a new start resets. The
 * mission works on three fields that it does not own, so the tests set those fields directly and
 * then ask it to settle.
 */
#include "game/missions/cup_mission.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace bd::testing {
namespace {

using game::CupMission;
using Outcome = CupMission::Outcome;

// The mission's three fields as the race manager holds them.
struct CupMissionTest : ::testing::Test {
  bool running = false;
  float timeLeft = CupMission::kTime;
  int32_t cups = 0;
  // Bound to the fields above, which must outlive it: a change on either side is seen by the
  // other.
  CupMission mission{running, timeLeft, cups};
};

TEST_F(CupMissionTest, SixCupsWinOnlyWithASecondLeft) {
  struct Case {
    float timeLeft;
    int32_t cups;
    Outcome outcome;
  };
  // Exactly one second left still wins. At 0.5 s six cups neither win nor lose, and at 0 the
  // mission is lost even with six.
  const Case cases[] = {
      {1.5f, 6, Outcome::Won},       {1.0f, 6, Outcome::Won},   {0.5f, 6, Outcome::Running},
      {200.0f, 5, Outcome::Running}, {200.0f, 9, Outcome::Won}, {0.0f, 6, Outcome::Lost},
      {-0.2f, 0, Outcome::Lost},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.timeLeft << "s, " << c.cups << " cups");
    mission.start();
    // Set after start, which would otherwise put the time back to 300 and the cups to 0.
    timeLeft = c.timeLeft;
    cups = c.cups;
    EXPECT_EQ(mission.settle(), c.outcome);
    if (c.outcome == Outcome::Lost) {
      EXPECT_FLOAT_EQ(timeLeft, 0.0f) << "a lost mission's time stays at 0";
    }
  }
}

TEST_F(CupMissionTest, EachStartIsAFreshMission) {
  mission.start();
  mission.collect();
  mission.collect();
  mission.runDown(400.0f);
  ASSERT_EQ(mission.settle(), Outcome::Lost);
  mission.end();
  EXPECT_FALSE(running);
  mission.start();
  EXPECT_TRUE(running);
  EXPECT_FLOAT_EQ(timeLeft, 300.0f);
  EXPECT_EQ(cups, 0);
  EXPECT_EQ(mission.settle(), Outcome::Running) << "not lost on its first turn";
}

TEST_F(CupMissionTest, TheCountReadsCupsOfSix) {
  mission.start();
  EXPECT_EQ(mission.countText(), "0 / 6");
  for (int i = 0; i < 7; ++i) {
    mission.collect();
  }
  EXPECT_EQ(mission.countText(), "7 / 6");
}

}  // namespace
}  // namespace bd::testing
