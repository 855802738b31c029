#include <gtest/gtest.h>

#include <string>
#include <vector>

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
