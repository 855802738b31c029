/*
 * Drives a speedometer that turns a body's velocity into label text, a needle angle and the pitch
 * of a sound. The fixture builds the body and the display, drive() sets a velocity and runs one
 * frame, and each test then reads the outputs. build() has to come first, because it fills the
 * pointers that the other helpers follow. Later tests take away the label, needle or target, set a
 * top speed that cannot be used, and reach the fields by name.
 */
#include "game/vehicles/speedometer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../../engine/prefs/prefs_test_support.h"
#include "../game_fixture.h"
#include "engine/math/math.h"

namespace bd::testing {
namespace {

using game::Speedometer;

constexpr float kMaxSpeed = 72.0f;  // km/h: 20 units per second
constexpr float kMinAngle = 30.0f;
constexpr float kMaxAngle = 150.0f;

// A speedometer reading a body that keeps the velocity it is given: the game time stands still,
// so no physics step changes it, while the per-frame work still runs.
class SpeedometerTest : public GameFixture {
 protected:
  // Each call makes a new car and display and points body and meter at them, so a loop can call it
  // once per case. A part left out is never assigned to the meter, which is how the tests reach
  // the skipped steps.
  void build(bool withLabel = true, bool withNeedle = true) {
    play([this, withLabel, withNeedle](Scene& s) {
      body = &s.create("Car").add<physics::RigidBody>();
      meter = &s.create("Display").add<Speedometer>();
      meter->target = body;
      meter->maxspeed = kMaxSpeed;
      meter->minSpeedArrowAngle = kMinAngle;
      meter->maxSpeedArrowAngle = kMaxAngle;
      if (withLabel) {
        meter->speedLabel = &s.create("Label").add<ui::TextLabel>();
      }
      if (withNeedle) {
        meter->arrow = &s.create("Needle");
      }
      meter->AS = &s.create("Engine").add<audio::AudioSource>();
    });
    engine->clock().timeScale = 0.0f;
  }
  void drive(Vec3 velocity) {
    body->setVelocity(velocity);
    frames(1);
  }
  // Follows meter->arrow without a check, so call it only after a build() that made a needle.
  float needle() const { return math::toEuler(meter->arrow->localRotation()).z; }
  float pitch() const { return meter->AS->pitch; }

  physics::RigidBody* body = nullptr;
  Speedometer* meter = nullptr;
};

// The expected values come from the share of the top speed: the needle is 30 + 120 * share,
// stopped at 150, and the pitch is 1 + 2 * share with no such stop. At 10 units a second the share
// is 36 / 72 = 0.5, giving 90 degrees and pitch 2; at 40 it is 2, giving 150 degrees and pitch 5.
struct SpeedCase {
  const char* what;
  Vec3 velocity;  // units per second
  std::string label;
  float needle;
  float pitch;
};

TEST_F(SpeedometerTest, ShowsTheSpeedTurnsTheNeedleAndRaisesThePitch) {
  // The label drops the fraction: 9.99 units a second is 35.964 km/h and reads 35, while needle
  // and pitch use the unrounded speed. The length of the whole vector counts, so (0, -6, 8) reads
  // as 10.
  const SpeedCase cases[] = {
      {"at rest", {0.0f, 0.0f, 0.0f}, "0km/h", kMinAngle, 1.0f},
      {"10 units/s", {10.0f, 0.0f, 0.0f}, "36km/h", 90.0f, 2.0f},
      {"9.99 units/s", {0.0f, 0.0f, 9.99f}, "35km/h", kMinAngle + 120.0f * 0.4995f, 1.999f},
      {"backwards", {0.0f, 0.0f, -10.0f}, "36km/h", 90.0f, 2.0f},
      {"falling sideways", {0.0f, -6.0f, 8.0f}, "36km/h", 90.0f, 2.0f},
      {"at maxspeed", {0.0f, 0.0f, 20.0f}, "72km/h", kMaxAngle, 3.0f},
      {"at twice maxspeed", {40.0f, 0.0f, 0.0f}, "144km/h", kMaxAngle, 5.0f},
  };
  build();
  for (const SpeedCase& c : cases) {
    SCOPED_TRACE(c.what);
    drive(c.velocity);
    EXPECT_EQ(meter->speedLabel->text, c.label);
    EXPECT_NEAR(needle(), c.needle, 1e-3f);
    EXPECT_NEAR(pitch(), c.pitch, 1e-4f);
  }
}

TEST_F(SpeedometerTest, AMissingLabelOrNeedleSkipsOnlyThatStep) {
  const struct {
    bool label;
    bool needle;
  } cases[] = {{false, true}, {true, false}, {false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.label ? "label" : "no label") + (c.needle ? ", needle" : ""));
    build(c.label, c.needle);
    drive({10.0f, 0.0f, 0.0f});
    if (c.label) {
      EXPECT_EQ(meter->speedLabel->text, "36km/h");
    }
    if (c.needle) {
      EXPECT_NEAR(needle(), 90.0f, 1e-3f);
    }
    EXPECT_NEAR(pitch(), 2.0f, 1e-4f);
  }
}

TEST_F(SpeedometerTest, WithoutABodyTheDisplayKeepsWhatItShowed) {
  build();
  drive({10.0f, 0.0f, 0.0f});
  meter->target = nullptr;
  frames(3);
  EXPECT_EQ(meter->speedLabel->text, "36km/h");
  EXPECT_NEAR(pitch(), 2.0f, 1e-4f);
}

// A top speed of 0 or less cannot be divided by: the display reads as at rest rather than turning
// the needle and the pitch into NaN, and the scene's fault is told once.
TEST_F(SpeedometerTest, ATopSpeedNotAboveZeroLeavesNeedleAndPitchAtRestAndWarnsOnce) {
  for (float maxspeed : {0.0f, -50.0f}) {
    SCOPED_TRACE(maxspeed);
    // Opened before the meter exists and anew for each value, so the count below belongs to this
    // meter alone.
    prefs::testing::CapturedLog log;
    build();
    meter->maxspeed = maxspeed;
    drive({10.0f, 0.0f, 0.0f});
    // A second frame at another speed shows that the label still follows, 20 * 3.6 = 72, and that
    // the warning is not repeated.
    drive({20.0f, 0.0f, 0.0f});
    EXPECT_EQ(meter->speedLabel->text, "72km/h");
    EXPECT_NEAR(needle(), kMinAngle, 1e-3f);
    EXPECT_EQ(pitch(), 1.0f);
    const auto lines = log.lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                              return line.find("maxspeed") != std::string::npos;
                            }),
              1);
  }
}

TEST_F(SpeedometerTest, ScriptsReadTheSpeedAndReachEveryFieldByName) {
  build();
  drive({10.0f, 0.0f, 0.0f});
  const TypeInfo* info = types.find("Speedometer");
  ASSERT_NE(info, nullptr);
  std::vector<std::string> fields;
  for (const FieldInfo& field : info->fields) {
    fields.push_back(field.name);
  }
  // The comparison covers order as well as names, so moving a field in the registration fails here
  // too.
  EXPECT_EQ(fields,
            (std::vector<std::string>{"target", "maxspeed", "minSpeedArrowAngle",
                                      "maxSpeedArrowAngle", "speedLabel", "arrow", "speed", "AS"}));
  EXPECT_NEAR(std::get<float>(info->field("speed")->get(*meter)), 36.0f, 1e-4f);
  // The speed is a result, so it can be read but has no setter; maxspeed takes its new value as
  // text.
  EXPECT_EQ(info->field("speed")->set, nullptr);
  EXPECT_EQ(info->field("maxspeed")->set(*meter, "100"), WriteResult::Ok);
  EXPECT_EQ(meter->maxspeed, 100.0f);
}

}  // namespace
}  // namespace bd::testing
