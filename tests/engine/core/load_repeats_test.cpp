#include <gtest/gtest.h>

#include <vector>

#include "engine_fixture.h"

namespace bd::core_test {
namespace {

// A run goes from "Menu" to "Play" after one frame, as a script that loads its scene at once
// does. Whatever "Play" sees there, it must see again when it is loaded after some frames of
// itself: a load starts as that run did.
class LoadRepeats : public EngineTest {
 protected:
  void SetUp() override {
    addScene("Menu", [](Scene& s) {
      s.create("draws").add<Probe>().actions["start"] = [](Probe& self) {
        self.engine().random().range(0, 100);  // a menu draws too, as the game's does
      };
    });
    addScene("Play", [this](Scene& s) {
      Probe& probe = s.create("play").add<Probe>();
      probe.actions["load"] = [this](Probe& self) {
        for (int i = 0; i < 3; ++i) {
          draws.push_back(self.engine().random().range(0, 1'000'000));
        }
      };
      probe.actions["physics"] = [this](Probe&) { ++steps.back(); };
      probe.actions["frame"] = [this](Probe&) { steps.push_back(0); };
    });
    start();
  }

  void load(const char* name) {
    ASSERT_TRUE(engine->requestLoad(name));
    engine->loadRequestedNow();
  }

  // The draws of a load of "Play", and the physics steps that fall in each of its frames.
  struct Seen {
    std::vector<int> draws;
    std::vector<int> steps;
  };
  static void expectSame(const Seen& again, const Seen& first) {
    EXPECT_EQ(again.draws, first.draws) << "the random draws";
    EXPECT_EQ(again.steps, first.steps) << "the physics steps of each frame";
  }
  Seen playFor(int frameCount, float dt) {
    draws.clear();
    steps.assign(1, 0);  // the steps of the first frame run before its frame hook
    load("Play");
    frames(frameCount, dt);
    steps.pop_back();
    return {draws, steps};
  }

  std::vector<int> draws;
  std::vector<int> steps;
};

TEST_F(LoadRepeats, AReloadDrawsAndStepsAsTheRunsFirstLoad) {
  struct Case {
    float dt;
    int framesBeforeReload;
  };
  // Frames of 1/60 s leave a different part of a 0.02 s step over after each of these counts;
  // frames longer than a step run several steps a frame.
  const Case cases[] = {{kFrame, 1}, {kFrame, 2}, {kFrame, 4}, {kFrame, 7}, {0.05f, 1}, {0.05f, 3}};
  for (const Case& c : cases) {
    engine.reset();
    start();
    frames(1, c.dt);
    const Seen first = playFor(30, c.dt);
    frames(c.framesBeforeReload, c.dt);
    SCOPED_TRACE(::testing::Message()
                 << "dt " << c.dt << ", reloaded after " << c.framesBeforeReload << " frames");
    expectSame(playFor(30, c.dt), first);
  }
}

TEST_F(LoadRepeats, AReloadFromAnotherSceneDrawsAndStepsAsTheFirstLoad) {
  frames(1);
  const Seen first = playFor(30, kFrame);
  load("Menu");
  frames(5);
  expectSame(playFor(30, kFrame), first);
}

// The first scene of a run is loaded before any frame; the loads after it keep the steps where
// a run's first frame leaves them, so scripts timed on a fresh run keep their timing.
TEST_F(LoadRepeats, TheFirstLoadAfterTheMenusFrameKeepsTheStepsOfAFreshRun) {
  frames(1);
  const Seen first = playFor(6, kFrame);
  // 1/60 s is over from the menu's frame, so Play's first frame already ends a step.
  EXPECT_EQ(first.steps, (std::vector<int>{1, 1, 1, 1, 1, 0}));
}

}  // namespace
}  // namespace bd::core_test
