/*
 * Checks that the matrix made from a pose applies its scale, rotation and position in that order.
 */
#include "engine/math/pose.h"

#include <gtest/gtest.h>

#include "engine/math/rotation.h"
#include "rotation_expect.h"

namespace bd::math {
namespace {

using test::nearVector;

// The fourth coordinate is 1 so that the matrix's translation applies to the point.
Vec3 transformPoint(const glm::mat4& m, Vec3 point) {
  return Vec3(m * glm::vec4(point, 1.0f));
}

TEST(Pose, DefaultIsNoTransform) {
  EXPECT_EQ(toMatrix(Pose{}), glm::mat4(1.0f));
}

struct PointCase {
  Vec3 local;
  Vec3 world;
};

// Example: {1, 0, 0} is scaled to {2, 0, 0}, turned to {0, 0, -2} and moved to {10, 0, -2}.
// Turning before scaling would end at z = -1.
TEST(Pose, ScalesThenRotatesThenMoves) {
  const Pose pose{{10.0f, 0.0f, 0.0f}, angleAxis(90.0f, kUp), {2.0f, 1.0f, 1.0f}};
  const glm::mat4 matrix = toMatrix(pose);
  const PointCase cases[] = {
      {{0.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}},
      {{1.0f, 0.0f, 0.0f}, {10.0f, 0.0f, -2.0f}},
      {{0.0f, 0.0f, 1.0f}, {11.0f, 0.0f, 0.0f}},
      {{0.0f, 3.0f, 0.0f}, {10.0f, 3.0f, 0.0f}},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(nearVector(transformPoint(matrix, c.local), c.world)) << test::text(c.local);
  }
}

}  // namespace
}  // namespace bd::math
