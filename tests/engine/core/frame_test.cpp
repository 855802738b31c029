#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "../prefs/prefs_test_support.h"
#include "engine_fixture.h"

namespace bd::core_test {
namespace {

using Strings = std::vector<std::string>;

class FrameLoop : public EngineTest {
 protected:
  Probe& startWithProbe() {
    Probe* made = nullptr;
    startWith([&](Scene& s) { made = &probedObject(s, "p"); });
    return *made;
  }
};

struct StepCase {
  float dt;
  int frames;
  float timeScale;
  int steps;
  double gameTime;
};

TEST_F(FrameLoop, PhysicsStepsAreFixedStepsOfGameTime) {
  const StepCase cases[] = {
      {kFrame, 60, 1.0f, 50, 1.0}, {kFixedStep, 10, 1.0f, 10, 0.2}, {0.05f, 4, 1.0f, 10, 0.2},
      {0.01f, 3, 1.0f, 1, 0.03},   {kFrame, 60, 0.5f, 25, 0.5},     {kFrame, 60, 0.0f, 0, 0.0},
      {1.0f, 1, 1.0f, 50, 1.0},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "dt " << c.dt << " x" << c.frames << " at scale " << c.timeScale);
    scenes = SceneList();
    Probe& p = startWithProbe();
    clock().timeScale = c.timeScale;
    frames(c.frames, c.dt);
    EXPECT_EQ(p.count("physics"), c.steps);
    EXPECT_NEAR(clock().time, c.gameTime, 1e-5);
    EXPECT_NEAR(clock().unscaledTime, c.dt * static_cast<double>(c.frames), 1e-5);
    EXPECT_EQ(clock().frameCount, c.frames);
    EXPECT_EQ(p.count("frame"), c.frames);
    engine.reset();
  }
}

TEST_F(FrameLoop, DeltaIsTheFixedStepInsidePhysicsHooksAndTheScaledFrameOtherwise) {
  Probe& p = startWithProbe();
  std::vector<float> stepDeltas;
  std::vector<float> frameDeltas;
  p.actions["physics"] = [&](Probe& self) { stepDeltas.push_back(self.engine().clock().delta()); };
  p.actions["frame"] = [&](Probe& self) { frameDeltas.push_back(self.engine().clock().delta()); };
  clock().timeScale = 2.0f;
  frames(3, kFrame);

  ASSERT_EQ(stepDeltas.size(), 5u) << "0.1 s of game time";
  for (float delta : stepDeltas) {
    EXPECT_FLOAT_EQ(delta, kFixedStep);
  }
  ASSERT_EQ(frameDeltas.size(), 3u);
  for (float delta : frameDeltas) {
    EXPECT_FLOAT_EQ(delta, 2.0f * kFrame);
  }
  EXPECT_FLOAT_EQ(clock().unscaledDelta, kFrame);
  EXPECT_FALSE(clock().inFixedStep);
}

// However much game time a frame asks for, it runs a bounded number of steps and ends; what is
// beyond them is dropped, not caught up by the frames after.
TEST_F(FrameLoop, AFrameRunsAtMostTheMostStepsAndDropsTheRest) {
  for (float scale : {100.0f, 1e12f}) {
    SCOPED_TRACE(testing::Message() << "scale " << scale);
    scenes = SceneList();
    Probe& p = startWithProbe();
    clock().timeScale = scale;
    prefs::testing::CapturedLog said;
    frames(1);
    EXPECT_EQ(p.count("physics"), kMostPhysicsStepsPerFrame);
    EXPECT_EQ(p.count("frame"), 1);
    ASSERT_EQ(said.lines().size(), 1u);
    EXPECT_NE(said.lines()[0].find("physics skips"), std::string::npos) << said.lines()[0];
    clock().timeScale = 1.0f;
    frames(60);
    EXPECT_EQ(p.count("physics"), kMostPhysicsStepsPerFrame + 50) << "no burst after the drop";
    engine.reset();
  }
}

// Game time so large that a step no longer adds to it still lets every frame end.
TEST_F(FrameLoop, TheLargestTimeScaleStillEndsEachFrame) {
  Probe& p = startWithProbe();
  clock().timeScale = std::numeric_limits<float>::max();
  frames(3, 1.0f);
  EXPECT_EQ(p.count("frame"), 3);
  EXPECT_LE(p.count("physics"), 3 * kMostPhysicsStepsPerFrame);
  EXPECT_TRUE(std::isfinite(clock().time));
}

// A frame time or a time scale that is no number of game time is refused: the frame moves no
// time on, the scale stays what it was, and the clock stays good for the frames after.
TEST_F(FrameLoop, FrameTimesAndTimeScalesThatAreNoTimeAreRefused) {
  const float bad[] = {std::numeric_limits<float>::quiet_NaN(),
                       std::numeric_limits<float>::infinity(),
                       -std::numeric_limits<float>::infinity(), -0.5f};
  for (float value : bad) {
    SCOPED_TRACE(testing::Message() << "value " << value);
    scenes = SceneList();
    Probe& p = startWithProbe();
    clock().timeScale = 0.5f;
    frames(1, kFixedStep * 2.0f);
    prefs::testing::CapturedLog said;
    frames(3, value);
    EXPECT_EQ(clock().time, kFixedStep);
    EXPECT_EQ(clock().unscaledTime, kFixedStep * 2.0);
    clock().timeScale = value;
    frames(2, kFixedStep * 2.0f);
    EXPECT_EQ(clock().timeScale, 0.5f);
    EXPECT_NEAR(clock().time, kFixedStep * 3.0, 1e-6);
    EXPECT_EQ(p.count("physics"), 3);
    EXPECT_EQ(said.lines().size(), 2u) << "each kind once";
    engine.reset();
  }
}

TEST_F(FrameLoop, PhasesRunInOrderWithinOneFrame) {
  Probe& p = startWithProbe();
  p.logEveryFrame = true;
  // A scheduled call due at once marks where waiting work runs.
  p.actions["start"] = [](Probe& self) { self.scene().invoke(self, "Ping", 0.0f); };
  log.clear();
  frames(1, kFixedStep);
  EXPECT_EQ(log, (Strings{"p.start", "p.physics", "p.frame", "p.Ping", "p.lateFrame"}));
}

}  // namespace
}  // namespace bd::core_test
