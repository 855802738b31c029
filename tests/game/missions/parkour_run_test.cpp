#include "game/missions/parkour_run.h"

#include <gtest/gtest.h>

namespace bd::testing {
namespace {

using game::ParkourRun;

// The run's two fields as the race manager holds them.
struct ParkourRunTest : ::testing::Test {
  bool running = false;
  float countdown = ParkourRun::kCountdown;
  ParkourRun run{running, countdown};
};

TEST_F(ParkourRunTest, TheCountdownRunsOnlyDuringARunAndGoesOnBelowZero) {
  run.runDown(5.0f);
  EXPECT_FLOAT_EQ(countdown, 60.0f) << "no run, no countdown";
  run.start();
  EXPECT_TRUE(running);
  run.runDown(70.0f);
  EXPECT_FLOAT_EQ(countdown, -10.0f);
  EXPECT_TRUE(running) << "running out ends nothing";
  run.end();
  EXPECT_FALSE(running);
}

TEST_F(ParkourRunTest, EveryRunStartsFromTheCountdownSetAtTheStart) {
  run.setCountdown(30.0f);
  run.start();
  run.runDown(40.0f);
  run.end();
  EXPECT_FLOAT_EQ(countdown, -10.0f) << "an ended run keeps what it showed";
  run.start();
  EXPECT_FLOAT_EQ(countdown, 30.0f);
}

}  // namespace
}  // namespace bd::testing
