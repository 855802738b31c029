/*
 * Checks calls that a scene makes later to a named operation of a component, once or repeatedly. A
 * test books them with invoke, steps frames of 1/8 s and compares the counters of the target with
 * what should have come due. Booked calls follow game time and can be cancelled by name or by
 * target.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../prefs/prefs_test_support.h"
#include "engine_fixture.h"

namespace bd::core_test {
namespace {

// Frames of 1/8 s, so that due times are met exactly.
class ScheduledCalls : public EngineTest {
 protected:
  void SetUp() override {
    startWith([this](Scene& s) { target = &probedObject(s, "target"); });
  }
  Probe* target = nullptr;
};

struct InvokeCase {
  float delay;
  float repeatEvery;
  int frames;
  int calls;
};

TEST_F(ScheduledCalls, RunWhenDueAndRepeatAtTheirInterval) {
  // A negative interval means no repeat, and a negative delay acts like 0 and runs in the next
  // frame. With a delay of 0.25 and an interval of 0.5 calls fall due at 0.25, 0.75 and 1.25 s,
  // which are frames 2, 6 and 10.
  const InvokeCase cases[] = {
      {0.5f, -1, 3, 0},    {0.5f, -1, 4, 1},     {0.5f, -1, 20, 1},    {0.0f, -1, 1, 1},
      {-2.0f, -1, 1, 1},   {0.25f, 0.5f, 1, 0},  {0.25f, 0.5f, 2, 1},  {0.25f, 0.5f, 5, 1},
      {0.25f, 0.5f, 6, 2}, {0.25f, 0.5f, 10, 3}, {0.0f, 0.125f, 4, 4},
  };
  for (const InvokeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "delay " << c.delay << " every " << c.repeatEvery << " over "
                                    << c.frames << " frames");
    target->pings = 0;
    scene().invoke(*target, "Ping", c.delay, c.repeatEvery);
    frames(c.frames, kEighth);
    EXPECT_EQ(target->pings, c.calls);
    // A single call stops being booked once it has run; a repeating one stays until it is
    // cancelled.
    EXPECT_EQ(scene().isInvoking(*target, "Ping"), c.repeatEvery > 0 || c.calls == 0);
    // Clears repeating calls, which would otherwise add to the count of the next row.
    scene().cancelInvoke(*target);
  }
}

// Both run in the first two frames. Cancelling Ping holds it at 2 while Pong goes on to 4.
TEST_F(ScheduledCalls, CancelStopsOneOperationOrAllOfThem) {
  scene().invoke(*target, "Ping", 0.0f, 0.125f);
  scene().invoke(*target, "Pong", 0.0f, 0.125f);
  frames(2, kEighth);
  scene().cancelInvoke(*target, "Ping");
  EXPECT_FALSE(scene().isInvoking(*target, "Ping"));
  EXPECT_TRUE(scene().isInvoking(*target, "Pong"));
  EXPECT_TRUE(scene().isInvoking(*target, ""));
  frames(2, kEighth);
  EXPECT_EQ(target->pings, 2);
  EXPECT_EQ(target->pongs, 4);

  scene().cancelInvoke(*target);
  EXPECT_FALSE(scene().isInvoking(*target, ""));
  frames(2, kEighth);
  EXPECT_EQ(target->pongs, 4);
}

// The frames at scale 0 do not use up the delay, and the calls they would have covered are not
// made up for afterwards.
TEST_F(ScheduledCalls, StandStillWhileTheTimeScaleIsZero) {
  scene().invoke(*target, "Ping", 0.25f, 0.25f);
  clock().timeScale = 0.0f;
  frames(10, kEighth);
  EXPECT_EQ(target->pings, 0);
  EXPECT_TRUE(scene().isInvoking(*target, "Ping"));
  clock().timeScale = 1.0f;
  frames(2, kEighth);
  EXPECT_EQ(target->pings, 1);
}

TEST_F(ScheduledCalls, EndWithTheirTarget) {
  scene().invoke(*target, "Ping", 0.25f, 0.25f);
  frames(2, kEighth);
  ASSERT_EQ(target->pings, 1);
  scene().destroy(*target);
  // The booking is gone at once, without waiting for a frame to pass.
  EXPECT_FALSE(scene().isInvoking(*target, "Ping"));
  frames(4, kEighth);
  EXPECT_EQ(target->pings, 1);
}

// Names are resolved when the call falls due, so a wrong one is logged then, one line per call in
// booking order, and does not hold up the calls behind it.
TEST_F(ScheduledCalls, CallWithoutAMatchingOperationIsReportedAndOthersStillRun) {
  prefs::testing::CapturedLog captured;
  scene().invoke(*target, "Nope", 0.0f);
  scene().invoke(*target, "Add", 0.0f);  // needs an argument a scheduled call cannot give
  scene().invoke(*target, "Ping", 0.0f);
  frames(1, kEighth);
  EXPECT_EQ(target->pings, 1);
  EXPECT_EQ(target->total, 0);
  const std::vector<std::string> lines = captured.lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("'Nope'"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("'Add'"), std::string::npos) << lines[1];
}

// Ping runs in the first frame, at 1/8 s, and books Pong for 3/8 s. The second frame is therefore
// too early and the third is exactly on time.
TEST_F(ScheduledCalls, CallMadeFromAScheduledCallRunsWhenItIsDue) {
  target->actions["Ping"] = [](Probe& self) {
    if (self.pings == 1) {
      self.scene().invoke(self, "Pong", 0.25f);
    }
  };
  scene().invoke(*target, "Ping", 0.0f);
  frames(2, kEighth);
  EXPECT_EQ(target->pongs, 0);
  frames(1, kEighth);
  EXPECT_EQ(target->pongs, 1);
}

}  // namespace
}  // namespace bd::core_test
