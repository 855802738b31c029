#include "game/missions/race_pace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace bd::testing {
namespace {

using game::CatchUp;
using game::PaceLimits;
using game::RaceLine;
using game::RacePace;

constexpr PaceLimits kCar{
    .topSpeed = 25.0f, .acceleration = 5.0f, .braking = 8.0f, .cornerGrip = 10.0f};

// 300 m straight on, then a turn of `degrees` to the left and 300 m on.
RaceLine turning(float degrees) {
  const float turn = degrees * std::numbers::pi_v<float> / 180.0f;
  const std::vector<Vec3> corners{
      {0.0f, 0.0f, 0.0f},
      {0.0f, 0.0f, 300.0f},
      {-300.0f * std::sin(turn), 0.0f, 300.0f + 300.0f * std::cos(turn)}};
  return RaceLine(corners);
}

float cornerSpeed(float degrees) {
  const float turn = degrees * std::numbers::pi_v<float> / 180.0f;
  return std::sqrt(kCar.cornerGrip * RacePace::kCornerReach / turn);
}

TEST(RacePaceTest, AStraightIsDrivenAtTopSpeedAfterAccelerating) {
  const std::vector<Vec3> corners{{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 600.0f}};
  const RacePace pace(RaceLine(corners), kCar);
  for (float along : {0.0f, 300.0f, 600.0f}) {
    EXPECT_FLOAT_EQ(pace.limitAt(along), kCar.topSpeed);
  }
  // 5 s to top speed over 62.5 m, then the other 537.5 m at 25 m/s.
  EXPECT_NEAR(pace.lapTime(), 5.0f + 537.5f / 25.0f, 0.05f);
}

TEST(RacePaceTest, TheSharperTheCornerTheSlowerItIsTaken) {
  struct Case {
    float degrees;
    float speed;
  };
  for (const Case& c : {Case{10.0f, kCar.topSpeed}, Case{90.0f, cornerSpeed(90.0f)},
                        Case{150.0f, cornerSpeed(150.0f)}}) {
    SCOPED_TRACE(c.degrees);
    const RacePace pace(turning(c.degrees), kCar);
    EXPECT_NEAR(pace.limitAt(300.0f), c.speed, 0.01f);
  }
  EXPECT_LT(cornerSpeed(150.0f), cornerSpeed(90.0f));
}

// Braked for so that the car is at the corner's speed where the corner's reach begins, and no
// faster than it can brake down from anywhere before; back to top speed past the corner.
TEST(RacePaceTest, ItBrakesBeforeACornerAndIsFreeToSpeedUpAfterIt) {
  const RacePace pace(turning(90.0f), kCar);
  const float corner = cornerSpeed(90.0f);
  const float turnIn = 300.0f - RacePace::kCornerReach * 0.5f;
  EXPECT_NEAR(pace.limitAt(turnIn), corner, 0.01f);
  for (float before : {5.0f, 20.0f}) {
    SCOPED_TRACE(before);
    EXPECT_NEAR(pace.limitAt(turnIn - before),
                std::sqrt(corner * corner + 2.0f * kCar.braking * before), 0.05f);
  }
  EXPECT_FLOAT_EQ(pace.limitAt(150.0f), kCar.topSpeed);
  EXPECT_FLOAT_EQ(pace.limitAt(300.0f + RacePace::kCornerReach * 0.5f + 1.0f), kCar.topSpeed);
  // Weaker brakes start braking further back.
  PaceLimits weakBrakes = kCar;
  weakBrakes.braking = 4.0f;
  EXPECT_LT(RacePace(turning(90.0f), weakBrakes).limitAt(turnIn - 20.0f),
            pace.limitAt(turnIn - 20.0f));
  const std::vector<Vec3> straight{{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 600.0f}};
  EXPECT_GT(pace.lapTime(), RacePace(RaceLine(straight), kCar).lapTime());
}

TEST(RacePaceTest, TheNextSpeedAcceleratesUpToTheLimitTimesTheCatchUp) {
  const RacePace pace(turning(90.0f), kCar);
  EXPECT_FLOAT_EQ(pace.nextSpeed(0.0f, 0.0f, 0.5f), 2.5f);
  EXPECT_FLOAT_EQ(pace.nextSpeed(100.0f, 24.0f, 0.5f), kCar.topSpeed);
  EXPECT_FLOAT_EQ(pace.nextSpeed(100.0f, 24.0f, 0.5f, 1.1f), 26.5f);
  EXPECT_FLOAT_EQ(pace.nextSpeed(100.0f, 30.0f, 0.5f, 0.9f), kCar.topSpeed * 0.9f);
  EXPECT_NEAR(pace.nextSpeed(300.0f, 24.0f, 0.5f), cornerSpeed(90.0f), 0.01f);
  // Standing, with no time going by, it stays standing.
  EXPECT_EQ(pace.nextSpeed(0.0f, 0.0f, 0.0f), 0.0f);
}

TEST(RacePaceTest, CatchUpIsNoneNearThePlayerAndBoundedFarFromIt) {
  const CatchUp catchUp{.slack = 50.0f, .reach = 100.0f, .easeOff = 0.03f, .push = 0.06f};
  struct Case {
    float ahead;
    float factor;
  };
  for (const Case& c :
       {Case{0.0f, 1.0f}, Case{50.0f, 1.0f}, Case{-50.0f, 1.0f}, Case{100.0f, 0.985f},
        Case{150.0f, 0.97f}, Case{1000.0f, 0.97f}, Case{-100.0f, 1.03f}, Case{-1000.0f, 1.06f}}) {
    SCOPED_TRACE(c.ahead);
    EXPECT_NEAR(catchUp.factor(c.ahead), c.factor, 1e-5f);
  }
}

}  // namespace
}  // namespace bd::testing
