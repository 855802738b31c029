/*
 * Checks that a lap recorded from uneven frames is stored as poses at even intervals, and that
 * playback gives back the pose for a given race time. Most tests drive a made-up car whose pose
 * can be worked out for any moment, so recorded and played poses are compared with exact
 * expectations.
 */
#include "game/missions/lap_recorder.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/missions/lap_playback.h"

namespace bd::testing {
namespace {

using game::LapPose;
using game::LapRecorder;
using game::RecordedLap;

constexpr float kSpeed = 20.0f;  // metres a second along +z

// Position and heading grow evenly with time, so interpolating between two poses adds no error: at
// 3 s, z is 60 and the heading 30.
LapPose drivenAt(float seconds) {
  return {{3.0f, 0.5f, kSpeed * seconds}, 10.0f * seconds};
}

// Frames of uneven length, as a slow machine gives them, from the start line to `finish`.
RecordedLap driveTo(float finish) {
  LapRecorder recorder;
  recorder.start();
  float t = 0.0f;
  // Stops while a longest step of 0.05 still fits, so the lap ends at most 0.05 s short of
  // `finish`; the 0.06 tolerance on its length allows for that.
  for (int frame = 0; t + 0.05f < finish; ++frame) {
    recorder.offer(t, drivenAt(t));
    t += frame % 3 == 0 ? 0.05f : 0.013f;
  }
  std::optional<RecordedLap> lap = recorder.finish(t, drivenAt(t));
  EXPECT_TRUE(lap.has_value());
  // The EXPECT above does not stop the test, so a missing lap becomes an empty one instead of
  // being read through an empty optional.
  return lap.value_or(RecordedLap{});
}

TEST(LapRecorderTest, PosesFallOnTheIntervalWhateverTheFrames) {
  const RecordedLap lap = driveTo(10.0f);
  EXPECT_FLOAT_EQ(lap.interval, LapRecorder::kInterval);
  EXPECT_NEAR(lap.seconds, 10.0f, 0.06f);
  ASSERT_GE(lap.poses.size(), 50u);
  ASSERT_LE(lap.poses.size(), 52u);
  // The last pose is left out because it is taken at the finish, which need not fall on the
  // interval.
  for (size_t i = 0; i + 1 < lap.poses.size(); ++i) {
    SCOPED_TRACE(i);
    const float at = static_cast<float>(i) * lap.interval;
    EXPECT_NEAR(lap.poses[i].position.z, kSpeed * at, 1e-3f);
    EXPECT_NEAR(lap.poses[i].heading, 10.0f * at, 1e-3f);
  }
  EXPECT_NEAR(lap.poses.back().position.z, kSpeed * lap.seconds, 1e-3f) << "at the finish";
  EXPECT_TRUE(game::encodeLap(lap).has_value()) << "the stored form takes what it records";
}

TEST(LapRecorderTest, PlaybackIsBetweenThePosesByRaceTime) {
  const RecordedLap lap = driveTo(10.0f);
  for (const float t : {0.0f, 0.07f, 3.33f, 9.9f, lap.seconds - 0.01f}) {
    SCOPED_TRACE(t);
    const LapPose pose = game::poseOnLap(lap, t);
    EXPECT_NEAR(pose.position.z, kSpeed * t, 1e-3f);
    EXPECT_NEAR(pose.position.x, 3.0f, 1e-5f);
    EXPECT_NEAR(pose.heading, 10.0f * t, 1e-3f);
  }
  EXPECT_FLOAT_EQ(game::poseOnLap(lap, -1.0f).position.z, 0.0f) << "before go, on the line";
  EXPECT_FLOAT_EQ(game::poseOnLap(lap, std::nanf("")).position.z, 0.0f);
  EXPECT_FLOAT_EQ(game::poseOnLap(lap, 500.0f).position.z, lap.poses.back().position.z)
      << "after the finish, at the finish";
}

TEST(LapRecorderTest, TurnsTheShortWayRoundBetweenPoses) {
  const RecordedLap lap{0.2f, 0.2f, {{{0, 0, 0}, 350.0f}, {{0, 0, 2}, 10.0f}}};
  // Halfway from 350 to 10 may come out as 360 or as 0; adding 360 and taking the remainder makes
  // both 0. The long way round would give 180.
  EXPECT_NEAR(std::fmod(game::poseOnLap(lap, 0.1f).heading + 360.0f, 360.0f), 0.0f, 1e-3f);
  const RecordedLap back{0.2f, 0.2f, {{{0, 0, 0}, 10.0f}, {{0, 0, 2}, 350.0f}}};
  EXPECT_NEAR(game::poseOnLap(back, 0.1f).heading, 0.0f, 1e-3f);
}

TEST(LapRecorderTest, ALapLongerThanTheStoredFormHoldsIsNotGiven) {
  LapRecorder recorder;
  recorder.start();
  for (int second = 0; second <= 700; ++second) {
    recorder.offer(static_cast<float>(second), drivenAt(0.0f));
  }
  EXPECT_FALSE(recorder.finish(700.5f, drivenAt(0.0f)).has_value());
  LapRecorder nothing;
  nothing.start();
  EXPECT_FALSE(nothing.finish(3.0f, drivenAt(0.0f)).has_value()) << "nothing was offered";
  // Reuses the recorder that has just refused the overlong lap, so start must clear that state
  // too.
  recorder.start();
  recorder.offer(0.0f, drivenAt(0.0f));
  EXPECT_TRUE(recorder.finish(0.5f, drivenAt(0.5f)).has_value()) << "a fresh start forgets";
}

}  // namespace
}  // namespace bd::testing
