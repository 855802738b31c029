#include "game/missions/race_line.h"

#include <gtest/gtest.h>

#include <numbers>
#include <vector>

namespace bd::testing {
namespace {

using game::RaceLine;

constexpr float kRightAngle = std::numbers::pi_v<float> * 0.5f;

// 100 m south, then 100 m east: an L with a right-angled corner 100 m along.
RaceLine corner() {
  const std::vector<Vec3> corners{{0.0f, 0.0f, 100.0f}, {0.0f, 0.0f, 0.0f}, {100.0f, 0.0f, 0.0f}};
  return RaceLine(corners);
}

TEST(RaceLineTest, AlongIsWhereTheNearestPointOfTheLineIsAcrossTheGround) {
  const RaceLine line = corner();
  EXPECT_FLOAT_EQ(line.length(), 200.0f);
  struct Case {
    Vec3 at;
    float along;
  };
  for (const Case& c : {Case{{3.0f, 0.0f, 70.0f}, 30.0f}, Case{{-2.0f, 5.0f, 100.0f}, 0.0f},
                        Case{{40.0f, 0.0f, -3.0f}, 140.0f}, Case{{150.0f, 0.0f, 0.0f}, 200.0f}}) {
    SCOPED_TRACE(c.along);
    size_t leg = 0;
    EXPECT_NEAR(line.along(c.at, leg), c.along, 1e-3f);
  }
}

// A lap that closes where it began: a car that has come round is near the end, not the start,
// and one just off the start line is at the start, though both stand in the same place.
TEST(RaceLineTest, ALapThatClosesNearItsStartCountsOnlyForwardsFromWhereTheCarWas) {
  const std::vector<Vec3> lap{{0.0f, 0.0f, 0.0f},
                              {0.0f, 0.0f, -100.0f},
                              {100.0f, 0.0f, -100.0f},
                              {100.0f, 0.0f, 0.0f},
                              {2.0f, 0.0f, 0.0f}};
  const RaceLine line(lap);
  size_t leg = 0;
  EXPECT_NEAR(line.along({1.0f, 0.0f, 0.0f}, leg), 0.0f, 1e-3f);
  EXPECT_EQ(leg, 0u);
  for (const Vec3& on : {Vec3(0.0f, 0.0f, -50.0f), Vec3(50.0f, 0.0f, -100.0f),
                         Vec3(100.0f, 0.0f, -50.0f), Vec3(50.0f, 0.0f, 0.0f)}) {
    line.along(on, leg);
  }
  EXPECT_NEAR(line.along({3.0f, 0.0f, 0.0f}, leg), line.length() - 1.0f, 1e-3f);
}

TEST(RaceLineTest, TurnsAddUpAtTheCornersBetweenTwoPointsAlongIt) {
  const RaceLine line = corner();
  EXPECT_NEAR(line.turnBetween(90.0f, 110.0f), kRightAngle, 1e-4f);
  EXPECT_EQ(line.turnBetween(0.0f, 99.0f), 0.0f);
  EXPECT_EQ(line.turnBetween(101.0f, 200.0f), 0.0f);
  // A kink left and its kink back right both turn the car.
  const std::vector<Vec3> kinks{
      {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 50.0f}, {10.0f, 0.0f, 60.0f}, {10.0f, 0.0f, 110.0f}};
  EXPECT_NEAR(RaceLine(kinks).turnBetween(0.0f, 200.0f), kRightAngle, 1e-4f);
}

TEST(RaceLineTest, ACornerOnTopOfTheLastOrTooFewCornersMakeNoTurnAndNoWay) {
  const std::vector<Vec3> doubled{
      {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 10.0f}, {0.0f, 0.0f, 10.0f}, {0.0f, 0.0f, 20.0f}};
  const RaceLine straight(doubled);
  EXPECT_FLOAT_EQ(straight.length(), 20.0f);
  EXPECT_EQ(straight.turnBetween(0.0f, 20.0f), 0.0f);
  const std::vector<Vec3> one{{5.0f, 0.0f, 5.0f}};
  const RaceLine point(one);
  EXPECT_TRUE(point.empty());
  size_t leg = 3;
  EXPECT_EQ(point.along({0.0f, 0.0f, 0.0f}, leg), 0.0f);
}

}  // namespace
}  // namespace bd::testing
