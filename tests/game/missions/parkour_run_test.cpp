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
  EXPECT_FLOAT_EQ(countdown, -10.0f) << "it does not stop at 0";
  EXPECT_TRUE(running) << "running out ends nothing";
  EXPECT_FLOAT_EQ(run.elapsed(), 70.0f);
  run.end();
  EXPECT_FALSE(running);
  run.runDown(1.0f);
  EXPECT_FLOAT_EQ(countdown, -10.0f) << "an ended run counts no more";
}

TEST_F(ParkourRunTest, EveryRunStartsFromTheCountdownSetAtTheStartAndTimesItself) {
  run.setCountdown(30.0f);
  run.start();
  run.runDown(12.25f);
  EXPECT_FLOAT_EQ(run.elapsed(), 12.25f);
  countdown = 100.0f;  // a script's set changes what is left, not what the run has taken
  run.runDown(0.5f);
  EXPECT_FLOAT_EQ(run.elapsed(), 12.75f);
  run.end();
  EXPECT_FLOAT_EQ(countdown, 99.5f) << "an ended run keeps what it showed";
  run.start();
  EXPECT_FLOAT_EQ(countdown, 30.0f);
  EXPECT_FLOAT_EQ(run.elapsed(), 0.0f);
}

}  // namespace
}  // namespace bd::testing
