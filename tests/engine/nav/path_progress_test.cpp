#include "engine/nav/path_progress.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace bd::nav {
namespace {

// An L: 10 m north, then 10 m east.
const std::vector<Vec3> kEll{{0, 0, 0}, {0, 0, 10}, {10, 0, 10}};
// Up one side of a wall 1 m wide and down the other: its two long legs lie close together.
const std::vector<Vec3> kHairpin{{0, 0, 0}, {0, 0, 10}, {1, 0, 10}, {1, 0, 0}};

struct WalkCase {
  const char* name;
  Vec3 at;
  float remaining;
  float offBy;
};

TEST(PathProgress, MeasuresWhatIsLeftFromWhereTheWalkerIs) {
  const WalkCase walk[] = {
      {"at the start", {0, 0, 0}, 20.0f, 0.0f},
      {"half way up the first leg", {0, 0, 5}, 15.0f, 0.0f},
      {"pushed aside on the first leg", {0.5f, 0, 5}, 10.0f + std::hypot(0.5f, 5.0f), 0.5f},
      {"at the corner", {0, 0, 10}, 10.0f, 0.0f},
      {"along the second leg", {4, 0, 10}, 6.0f, 0.0f},
      {"at the end", {10, 0, 10}, 0.0f, 0.0f},
  };
  PathProgress progress;
  progress.follow(kEll);
  for (const WalkCase& c : walk) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(progress.remainingFrom(c.at), c.remaining, 1e-4f);
    EXPECT_NEAR(progress.offBy(c.at), c.offBy, 1e-4f);
  }
}

TEST(PathProgress, DoesNotCutAcrossToALegItHasNotReached) {
  PathProgress progress;
  progress.follow(kHairpin);
  // Half way up, the way down the other side is nearer across the ground than the top corner.
  EXPECT_NEAR(progress.remainingFrom({0.4f, 0, 5}), 16.0f, 0.1f);
  const WalkCase onwards[] = {
      {"near the top", {0, 0, 9.9f}, 11.1f, 0.0f},
      {"over the top", {0.5f, 0, 10}, 10.5f, 0.0f},
      {"on the way down", {1, 0, 9}, 9.0f, 0.0f},
      {"half way down", {1, 0, 5}, 5.0f, 0.0f},
  };
  for (const WalkCase& c : onwards) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(progress.remainingFrom(c.at), c.remaining, 1e-4f);
  }
  // Pushed back towards the first leg, it is still on its way down.
  EXPECT_NEAR(progress.remainingFrom({0.2f, 0, 5}), std::hypot(0.8f, 5.0f), 1e-4f);
}

TEST(PathProgress, StartsAgainOnANewPath) {
  PathProgress progress;
  progress.follow(kEll);
  EXPECT_NEAR(progress.remainingFrom({8, 0, 10}), 2.0f, 1e-4f);
  const std::vector<Vec3> back{{8, 0, 10}, {8, 0, 0}};
  progress.follow(back);
  EXPECT_NEAR(progress.remainingFrom({8, 0, 10}), 10.0f, 1e-4f);
}

TEST(PathProgress, WithoutAWayNothingIsReachable) {
  PathProgress progress;
  EXPECT_FALSE(progress.hasWay());
  EXPECT_TRUE(std::isinf(progress.remainingFrom({0, 0, 0})));
  EXPECT_TRUE(std::isinf(progress.offBy({0, 0, 0})));

  const std::vector<Vec3> here{{3, 0, 4}};
  progress.follow(here);
  EXPECT_TRUE(progress.hasWay());
  EXPECT_NEAR(progress.remainingFrom({0, 0, 0}), 5.0f, 1e-4f) << "a path that is its own end";
}

}  // namespace
}  // namespace bd::nav
