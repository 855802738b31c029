/*
 * Runs coroutines on a scene frame by frame and checks when they resume, what ends them and what
 * happens when they throw. The small coroutines at the top leave their traces in a local variable
 * or in the counters of a Probe. A test hands one to startRoutine, which runs it up to its first
 * real wait, then steps frames and compares the traces with routineCount. Each routine belongs to
 * a component, and that owner decides how long it lives.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "../prefs/prefs_test_support.h"
#include "engine_fixture.h"

namespace bd::core_test {
namespace {

// Records the game time at which the wait ended.
Routine waitGameTime(float seconds, double& resumedAt, const Clock& clock) {
  co_await WaitSeconds{seconds};
  resumedAt = clock.time;
}

// Measures against the unscaled clock. The coroutine holds resumedAt and clock by reference, so
// both must outlive the wait.
Routine waitRealTime(float seconds, double& resumedAt, const Clock& clock) {
  co_await WaitRealSeconds{seconds};
  resumedAt = clock.unscaledTime;
}

Routine awaitAnswer(std::shared_ptr<Pending<int>> answer, Probe& owner) {
  owner.total = co_await Await<int>{answer};  // the parameter keeps the answer alive
}

// Has no end of its own, so it goes on until something stops it. Starting it adds nothing; the
// total then grows by one for each frame in which it resumes.
Routine countFrames(Probe& owner) {
  for (;;) {
    co_await NextFrame{};
    ++owner.total;
  }
}

// Waits a frame, stops every routine of its owner, then would note a second frame.
Routine stopAllAfterAFrame(Probe& owner) {
  co_await NextFrame{};
  owner.scene().stopRoutines(owner);
  ++owner.pongs;
  co_await NextFrame{};
  ++owner.pongs;
}

// Waits first so that the exception leaves a resume inside a frame and not the call to
// startRoutine.
Routine failAfterAFrame() {
  co_await NextFrame{};
  throw std::runtime_error("broken");
}

class Routines : public EngineTest {
 protected:
  void SetUp() override {
    startWith([this](Scene& s) { owner = &probedObject(s, "owner"); });
  }
  Probe* owner = nullptr;
};

// One wait of 0.5 s, on either clock, at a given time scale.
struct WaitCase {
  bool realTime;
  float timeScale;
  int framesBefore;  // frames of 1/8 s that pass with the routine still waiting
};

TEST_F(Routines, WaitsCountGameTimeOrRealTime) {
  // At scale 0.5 a frame of 1/8 s adds 1/16 s of game time, so 0.5 s takes eight frames: seven
  // still waiting and the eighth resuming. Real time ignores the scale and needs four frames even
  // at scale 0.
  const WaitCase cases[] = {
      {false, 1.0f, 3},
      {false, 0.5f, 7},
      {true, 0.5f, 3},
      {true, 0.0f, 3},
  };
  for (const WaitCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << (c.realTime ? "real" : "game") << " time at scale " << c.timeScale);
    clock().timeScale = c.timeScale;
    double resumedAt = -1.0;
    // The clock runs on from row to row, so the wait is measured from its own start.
    const double startedAt = c.realTime ? clock().unscaledTime : clock().time;
    scene().startRoutine(*owner, c.realTime ? waitRealTime(0.5f, resumedAt, clock())
                                            : waitGameTime(0.5f, resumedAt, clock()));
    frames(c.framesBefore, kEighth);
    EXPECT_EQ(resumedAt, -1.0);
    EXPECT_EQ(scene().routineCount(), 1u);
    frames(1, kEighth);
    EXPECT_DOUBLE_EQ(resumedAt - startedAt, 0.5);
    EXPECT_EQ(scene().routineCount(), 0u);
  }
}

// Ten frames at scale 0 add no game time. Two frames of 1/8 s then make up the 0.25 s, counted
// from a game clock that still stood at 0.
TEST_F(Routines, GameTimeWaitStandsStillWhileTheTimeScaleIsZero) {
  double resumedAt = -1.0;
  clock().timeScale = 0.0f;
  scene().startRoutine(*owner, waitGameTime(0.25f, resumedAt, clock()));
  frames(10, kEighth);
  EXPECT_EQ(resumedAt, -1.0);
  clock().timeScale = 1.0f;
  frames(2, kEighth);
  EXPECT_DOUBLE_EQ(resumedAt, 0.25);
}

// Setting the value does not resume anything by itself; the routine notices it when the next frame
// runs. A use count of 1 at the end shows that the copies held by the coroutine are gone.
TEST_F(Routines, AwaitResumesInTheFirstFrameAfterTheValueArrives) {
  auto answer = std::make_shared<Pending<int>>();
  scene().startRoutine(*owner, awaitAnswer(answer, *owner));
  frames(3);
  EXPECT_EQ(owner->total, 0);
  EXPECT_EQ(scene().routineCount(), 1u);
  answer->value = 7;
  EXPECT_EQ(owner->total, 0) << "routines resume on the frame, not when the value is set";
  frames(1);
  EXPECT_EQ(owner->total, 7);
  EXPECT_EQ(scene().routineCount(), 0u);
  EXPECT_EQ(answer.use_count(), 1) << "the finished routine let go of the answer exactly once";
}

// With the value already there the await does not suspend, so the routine is finished before
// startRoutine returns and no frame is needed.
TEST_F(Routines, AwaitOnAnArrivedValueGoesOnAtOnce) {
  auto answer = std::make_shared<Pending<int>>();
  answer->value = 3;
  scene().startRoutine(*owner, awaitAnswer(answer, *owner));
  EXPECT_EQ(owner->total, 3);
  EXPECT_EQ(scene().routineCount(), 0u);
}

// One way to act on the owner, and whether its routine is expected to live on.
struct EndCase {
  const char* name;
  std::function<void(Scene&, Probe&)> act;
  bool keepsRunning;
};

// Disabling the component is the one case here that leaves the routine running; deactivating or
// destroying the object, destroying the component or stopping its routines ends it.
TEST_F(Routines, RoutineEndsWithItsObject) {
  const EndCase cases[] = {
      {"object deactivated", [](Scene&, Probe& p) { p.gameObject().setActive(false); }, false},
      {"object destroyed now", [](Scene& s, Probe& p) { s.destroyNow(p.gameObject()); }, false},
      {"object destroyed at the end of the frame",
       [](Scene& s, Probe& p) { s.destroy(p.gameObject()); }, false},
      {"component destroyed", [](Scene& s, Probe& p) { s.destroy(p); }, false},
      {"routines stopped", [](Scene& s, Probe& p) { s.stopRoutines(p); }, false},
      {"component disabled", [](Scene&, Probe& p) { p.setEnabled(false); }, true},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts from an empty scene list, so that the scene built for this row is not joined by the
    // one from the row before.
    scenes = SceneList();
    Probe* p = nullptr;
    startWith([&](Scene& s) { p = &probedObject(s, "p"); });
    scene().startRoutine(*p, countFrames(*p));
    frames(2);
    ASSERT_EQ(p->total, 2);
    Ref<Probe> watched = p;
    c.act(scene(), *p);
    frames(2);
    EXPECT_EQ(scene().routineCount(), c.keepsRunning ? 1u : 0u);
    // In the rows that destroy the probe the reference is empty by now, and p must not be
    // followed.
    if (watched) {
      // Two frames before the act and two after it give 4 for a routine that goes on; one that
      // ended stays at 2.
      EXPECT_EQ(p->total, c.keepsRunning ? 4 : 2);
      p->gameObject().setActive(true);
      frames(1);
      EXPECT_EQ(p->total, c.keepsRunning ? 5 : 2) << "an ended routine does not come back";
    }
    engine.reset();
  }
}

// The routine is refused at the start and not kept for when the object becomes active again.
TEST_F(Routines, RoutineIsNotStartedOnAnInactiveObject) {
  owner->gameObject().setActive(false);
  scene().startRoutine(*owner, countFrames(*owner));
  EXPECT_EQ(scene().routineCount(), 0u);
}

// A routine started by a frame hook that waits for the next frame must not run again in the
// same frame: waiting routines resume after the frame hooks.
TEST_F(Routines, NextFrameStartedFromAFrameHookResumesInTheNextFrame) {
  std::vector<int64_t> resumedInFrames;
  // The coroutine reads its captures through this lambda object, so the lambda must outlive the
  // routine. Keeping it in a local of the test does that.
  std::function<Routine()> recordNextFrame = [&]() -> Routine {
    co_await NextFrame{};
    resumedInFrames.push_back(clock().frameCount);
  };
  owner->actions["frame"] = [&](Probe& self) {
    self.actions.erase("frame");
    self.scene().startRoutine(self, recordNextFrame());
  };
  frames(1);
  const int64_t startedIn = clock().frameCount;
  frames(2);
  EXPECT_EQ(resumedInFrames, (std::vector<int64_t>{startedIn + 1}));
}

// The stopping routine is started first and so resumes first, before the counter has its turn.
// After the stop it still runs on to its next wait, which is why pongs reaches 1 and not 2.
TEST_F(Routines, StoppingFromInsideARoutineStopsItAndItsSiblings) {
  scene().startRoutine(*owner, stopAllAfterAFrame(*owner));
  scene().startRoutine(*owner, countFrames(*owner));
  frames(3);
  EXPECT_EQ(owner->pongs, 1) << "the stopping routine does not come back";
  EXPECT_EQ(owner->total, 0) << "a routine stopped before its turn does not resume";
  EXPECT_EQ(scene().routineCount(), 0u);
}

TEST_F(Routines, FailingRoutineIsReportedAndDropped) {
  prefs::testing::CapturedLog captured;
  scene().startRoutine(*owner, failAfterAFrame());
  scene().startRoutine(*owner, countFrames(*owner));
  // The first frame makes the routine throw, and the second shows that it is not resumed or
  // reported again.
  frames(2);
  EXPECT_EQ(owner->total, 2) << "the other routine goes on";
  EXPECT_EQ(scene().routineCount(), 1u);
  ASSERT_EQ(captured.lines().size(), 1u);
  EXPECT_NE(captured.lines()[0].find("owner"), std::string::npos) << captured.lines()[0];
}

}  // namespace
}  // namespace bd::core_test
