/*
 * Checks which corners waysRound offers a walker when a body blocks its straight way, and that it
 * offers none otherwise. The car sits at the origin, and waysFrom fixes the clearance, look-ahead
 * and walker height. Cases vary the way's ends and the car's height.
 */
#include "engine/nav/way_round.h"

#include <gtest/gtest.h>

namespace bd::nav {
namespace {

// A car 4.2 m long across the way from z = -6 to z = 6, resting on the ground.
Footprint carAcross(float baseHeight = 0.4f) {
  Footprint car;
  car.base = {0.0f, baseHeight, 0.0f};
  // A vector, so it sets the heading too: the car spans x within 2.1 and z within 1.
  car.halfLength = {2.1f, 0.0f};
  car.halfWidth = 1.0f;
  car.height = 1.0f;
  return car;
}

constexpr float kClearance = 0.5f;
constexpr float kLookAhead = 3.0f;
constexpr float kWalkerHeight = 2.0f;

std::vector<Vec3> waysFrom(const Footprint& car, Vec3 from, Vec3 towards) {
  return waysRound({&car, 1}, from, towards, kClearance, kLookAhead, kWalkerHeight);
}

TEST(WayRound, ABodyAheadIsPassedByTheCornersOnItsNearSideShortestFirst) {
  // From x = 0.5 the right corner, past 2.6, is about 2.1 m aside and the left 3.1 m, hence the
  // order.
  const std::vector<Vec3> ways = waysFrom(carAcross(), {0.5f, 0.0f, -3.0f}, {0.5f, 0.0f, 6.0f});
  ASSERT_EQ(ways.size(), 2u) << "the far corners cannot be walked to past the body";
  EXPECT_GT(ways[0].x, 2.1f + kClearance) << "the nearer way round is on the right";
  EXPECT_LT(ways[1].x, -2.1f - kClearance);
  for (const Vec3& corner : ways) {
    EXPECT_LT(corner.z, -1.0f - kClearance);
  }
}

TEST(WayRound, NoWayRoundIsNeeded) {
  struct Case {
    const char* what;
    Footprint car;
    Vec3 from;
    Vec3 towards;
  };
  // Clearance widens the car to 2.6 in x and 1.5 in z, so x = 3 passes and z = -1.45 starts within
  // the margin.
  const Case cases[] = {
      {"the way passes beside it", carAcross(), {3.0f, 0.0f, -3.0f}, {3.0f, 0.0f, 6.0f}},
      {"it is further ahead than the walker looks",
       carAcross(),
       {0.0f, 0.0f, -6.0f},
       {0.0f, 0.0f, 6.0f}},
      {"it stands on a bridge overhead", carAcross(3.0f), {0.0f, 0.0f, -3.0f}, {0.0f, 0.0f, 6.0f}},
      {"its way ends under it", carAcross(), {0.0f, 0.0f, -3.0f}, {0.5f, 0.0f, 0.0f}},
      {"it is parked against the walker, which walks away",
       carAcross(),
       {0.0f, 0.0f, -1.45f},
       {0.0f, 0.0f, -8.0f}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(waysFrom(c.car, c.from, c.towards).empty()) << c.what;
  }
}

}  // namespace
}  // namespace bd::nav
