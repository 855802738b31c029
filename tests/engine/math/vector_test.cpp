/*
 * Checks that lerp keeps its factor within 0 to 1 and that moveTowards goes no further than its
 * target.
 */
#include "engine/math/vector.h"

#include <gtest/gtest.h>

#include "rotation_expect.h"

namespace bd::math {
namespace {

using test::nearVector;

TEST(VectorLerp, ClampsT) {
  const Vec3 a{0.0f, 2.0f, -4.0f};
  const Vec3 b{4.0f, 2.0f, 4.0f};
  EXPECT_TRUE(nearVector(lerp(a, b, 0.25f), {1.0f, 2.0f, -2.0f}));
  EXPECT_TRUE(nearVector(lerp(a, b, -3.0f), a));
  EXPECT_TRUE(nearVector(lerp(a, b, 3.0f), b));
}

struct VectorMoveTowardsCase {
  Vec3 current;
  Vec3 target;
  float maxDistance;
  Vec3 expected;
};

TEST(VectorMoveTowards, StepsAlongTheLineWithoutOvershoot) {
  const Vec3 origin{0.0f};
  const Vec3 target{3.0f, 4.0f, 0.0f};
  // Origin and target are 5 apart, so a step of 2 covers 2/5 of the way: (1.2, 1.6, 0). A negative
  // step stays put, and equal points, which give no direction, must still yield the target.
  const VectorMoveTowardsCase cases[] = {
      {origin, target, 2.0f, {1.2f, 1.6f, 0.0f}},
      {target, origin, 2.0f, {1.8f, 2.4f, 0.0f}},
      {origin, target, 5.0f, target},
      {origin, target, 50.0f, target},
      {origin, target, -2.0f, origin},
      {target, target, 0.0f, target},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(nearVector(moveTowards(c.current, c.target, c.maxDistance), c.expected, 1e-6f))
        << "by " << c.maxDistance;
  }
}

TEST(VectorMoveTowards, LandsExactlyOnTargetWhenInReach) {
  const Vec3 target{0.1f, 0.2f, 0.3f};
  // Compared with ==, so a sum that merely rounds close to the target fails.
  EXPECT_EQ(moveTowards(Vec3{0.7f, -0.4f, 0.9f}, target, 10.0f), target);
}

}  // namespace
}  // namespace bd::math
