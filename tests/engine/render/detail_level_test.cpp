/*
 * Checks how the radius of a shape's round part is read from its model matrix, and how
 * DetailPicker turns that radius, the shape's bounds and the view's scale into a mesh level. Level
 * 0 is the finest and kDetailLevels - 1 the coarsest. The tests need no scene or window, only
 * matrices and numbers.
 */
#include "engine/render/detail_level.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include <glm/ext/matrix_transform.hpp>

namespace bd::render {
namespace {

// A 1280x720 view with a vertical field of view of 60 degrees.
const float kPixelsPerMetre = 360.0f / std::tan(glm::radians(30.0f));

glm::mat4 sized(Vec3 size) {
  return glm::scale(glm::mat4(1.0f), size);
}

// A capsule has two candidates. The arm's circle gives 0.16 / 2 = 0.08, but its dome gives 0.7 / 4
// = 0.175 and wins; the body's dome gives 0.8 / 4 = 0.2 and loses to 0.6 / 2 = 0.3.
TEST(RoundRadius, IsTheLargestCircleOfTheScaledShape) {
  struct Case {
    const char* what;
    Shape shape;
    glm::mat4 model;
    float radius;
  };
  // Scaling comes first and the turn after, so the wheel's length ends up along x. The radius must
  // come from the lengths of the matrix's axes, as its diagonal no longer holds the sizes.
  const glm::mat4 turned = glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), Vec3(0, 0, 1));
  const std::vector<Case> cases = {
      {"an arm: the dome's height over its thin circle", Shape::Capsule,
       sized({0.16f, 0.7f, 0.16f}), 0.175f},
      {"a body: its wide circle", Shape::Capsule, sized({0.6f, 0.8f, 0.4f}), 0.3f},
      {"a head", Shape::Sphere, sized(Vec3(0.36f)), 0.18f},
      {"a squashed sphere: its widest", Shape::Sphere, sized({1, 4, 2}), 2.0f},
      {"a wheel on its side: the length does not count", Shape::Cylinder,
       turned * sized({0.7f, 0.3f, 0.7f}), 0.35f},
      {"a ring", Shape::Torus, sized({6, 6, 1}), 3.0f},
      {"a box has none", Shape::Box, sized(Vec3(5)), 0.0f},
      {"a ramp has none", Shape::Ramp, sized(Vec3(5)), 0.0f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(roundRadiusOf(c.shape, c.model), c.radius, 1e-5f) << c.what;
  }
}

// The sphere is centred straight ahead of an eye at the origin. Its radius is that of the bounds,
// which is separate from the round radius given to levelOf.
BoundingSphere at(float distance, float radius = 0.5f) {
  return {{0.0f, 0.0f, distance}, radius};
}

TEST(DetailPicker, CoarsensWithDistanceAndKeepsTheOutlineWithinItsTolerance) {
  const DetailPicker picker(Vec3(0.0f), kPixelsPerMetre);
  const float radius = 0.3f;
  int previous = 0;
  int coarsest = 0;
  // The first distance equals the bounds' radius, so the eye starts on their surface.
  for (float distance = 0.5f; distance < 400.0f; distance *= 1.1f) {
    const BoundingSphere bounds = at(distance);
    const int level = picker.levelOf(Shape::Capsule, radius, bounds);
    ASSERT_GE(level, previous) << "farther never means finer, at " << distance;
    ASSERT_LT(level, kDetailLevels);
    previous = level;
    coarsest = std::max(coarsest, level);
    if (level > 0) {
      // The nearest point of the bounds is where an error looks largest.
      const float nearest = distance - bounds.radius;
      // The middle of a straight edge lies inside the true circle by r * (1 - cos(step / 2)). With
      // a radius of 0.3 and a step of 30 degrees that is about 0.0102, or 0.64 of a pixel from 10
      // metres away.
      const float sag = radius * (1.0f - std::cos(0.5f * widestStep(Shape::Capsule, level)));
      EXPECT_LE(sag * kPixelsPerMetre / nearest, DetailPicker::kOutlinePixels + 1e-4f)
          << "at " << distance;
    }
  }
  EXPECT_EQ(coarsest, kDetailLevels - 1) << "far away, the coarsest";
  EXPECT_EQ(picker.levelOf(Shape::Capsule, radius, at(1.0f)), 0) << "close up, as always";
}

TEST(DetailPicker, KeepsTheFinestWhereItCannotTell) {
  // Comparisons with NaN are false, so a check written the wrong way round could let it through to
  // a coarse level.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const DetailPicker picker(Vec3(0.0f), kPixelsPerMetre);
  EXPECT_EQ(picker.levelOf(Shape::Box, 0.0f, at(500.0f)), 0) << "a box has one mesh";
  EXPECT_EQ(picker.levelOf(Shape::Sphere, 0.5f, at(5.0f, 10.0f)), 0) << "the eye inside its bounds";
  EXPECT_EQ(picker.levelOf(Shape::Sphere, 0.5f, {{nan, 0.0f, 0.0f}, 1.0f}), 0) << "a NaN place";
  EXPECT_EQ(DetailPicker().levelOf(Shape::Sphere, 0.5f, at(500.0f)), 0) << "a picker told not to";
  EXPECT_EQ(DetailPicker(Vec3(0.0f), nan).levelOf(Shape::Sphere, 0.5f, at(500.0f)), 0);
  EXPECT_EQ(picker.levelOf(Shape::Sphere, 50.0f, at(300.0f)), 0) << "big enough to show it";
}

// From 14.5 metres, the nearest point of the bounds, the sphere's radius spans about 12.9 pixels
// in the full view and 3.2 in the small one. The exact levels also depend on the outline tolerance
// and the meshes' steps, so changing those may move them.
TEST(DetailPicker, ASmallViewCoarsensSooner) {
  const DetailPicker full(Vec3(0.0f), kPixelsPerMetre);
  const DetailPicker small(Vec3(0.0f), kPixelsPerMetre * 0.25f);
  const BoundingSphere bounds = at(15.0f);
  EXPECT_EQ(full.levelOf(Shape::Sphere, 0.3f, bounds), 1);
  EXPECT_EQ(small.levelOf(Shape::Sphere, 0.3f, bounds), 2);
}

}  // namespace
}  // namespace bd::render
