/*
 * Checks the quaternion helpers: turns about an axis, the axes of a view, looking along a
 * direction, the angle between rotations and the two ways of moving from one to another. The sense
 * of a turn is fixed first with plain vectors, and the later tests build their expected rotations
 * from angleAxis and fromEuler. Results are mostly compared by what they do to the axes, so a
 * quaternion and its negative pass alike.
 */
#include "engine/math/rotation.h"

#include <gtest/gtest.h>

#include "engine/math/euler.h"
#include "rotation_expect.h"

namespace bd::math {
namespace {

using test::nearVector;
using test::sameRotation;

// A turn of 90 degrees about the axis has to take the vector before to the vector after.
struct TurnCase {
  Vec3 axis;
  Vec3 before;
  Vec3 after;
};

TEST(AngleAxis, PositiveQuarterTurnsFollowTheLeftHandRule) {
  // The quarter-turn matrices, columns being the images of x, y, z:
  //   about y: x -> (0,0,-1), z -> (1,0,0)
  //   about x: y -> (0,0,1),  z -> (0,-1,0)
  //   about z: x -> (0,1,0),  y -> (-1,0,0)
  // so +90 about z rolls up to the left.
  const TurnCase cases[] = {
      {kUp, kForward, kRight}, {kUp, kRight, -kForward}, {kRight, kForward, -kUp},
      {kRight, kUp, kForward}, {kForward, kUp, -kRight}, {kForward, kRight, kUp},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(nearVector(angleAxis(90.0f, c.axis) * c.before, c.after))
        << "about " << test::text(c.axis);
  }
}

// Only the direction of the axis counts. A zero axis has none, so the result is the identity
// whatever the angle.
TEST(AngleAxis, AxisLengthDoesNotMatterAndZeroAxisIsNoTurn) {
  EXPECT_TRUE(sameRotation(angleAxis(40.0f, {0.0f, 3.0f, 0.0f}), angleAxis(40.0f, kUp)));
  EXPECT_TRUE(sameRotation(angleAxis(40.0f, Vec3{0.0f}), glm::identity<Quat>()));
}

TEST(AxisHelpers, FollowTheRotation) {
  const Quat heading90 = angleAxis(90.0f, kUp);
  EXPECT_TRUE(nearVector(forward(heading90), kRight));
  EXPECT_TRUE(nearVector(right(heading90), -kForward));
  EXPECT_TRUE(nearVector(up(heading90), kUp));
}

// Neither direction has to be of length 1, and up need not be at right angles to forward.
struct LookCase {
  Vec3 forward;
  Vec3 up;
  Vec3 expectedEuler;
};

// Forward {1, -1, 0} faces right, heading 90, and drops as far as it advances, pitch 45. Up {1, 1,
// 0} leans 45 to the right; positive roll goes left, so that is -45, read as 315.
TEST(LookRotation, MatchesEulerAngles) {
  const LookCase cases[] = {
      {kForward, kUp, {0.0f, 0.0f, 0.0f}},
      {{0.0f, 0.0f, 5.0f}, {0.0f, 5.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
      {kRight, kUp, {0.0f, 90.0f, 0.0f}},
      {-kForward, kUp, {0.0f, 180.0f, 0.0f}},
      {{1.0f, -1.0f, 0.0f}, kUp, {45.0f, 90.0f, 0.0f}},
      {kForward, kRight, {0.0f, 0.0f, 270.0f}},
      {kForward, {1.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 315.0f}},
      // Up parallel to forward: the view tips over from heading 0.
      {-kUp, kUp, {90.0f, 0.0f, 0.0f}},
      {kUp, kUp, {270.0f, 0.0f, 0.0f}},
      {kRight, Vec3{0.0f}, {0.0f, 90.0f, 0.0f}},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(sameRotation(lookRotation(c.forward, c.up), fromEuler(c.expectedEuler)))
        << "looking along " << test::text(c.forward) << " with up " << test::text(c.up);
  }
}

// Called without an up vector, the view must not roll: its right stays horizontal and its top
// points upwards.
TEST(LookRotation, FacesAnyDirectionWithALevelRight) {
  const Vec3 directions[] = {{1.0f, 1.0f, 1.0f}, {0.3f, -0.2f, -5.0f}, {-2.0f, 0.5f, 0.1f}};
  for (const Vec3 direction : directions) {
    const Quat look = lookRotation(direction);
    EXPECT_TRUE(nearVector(forward(look), glm::normalize(direction)));
    EXPECT_NEAR(right(look).y, 0.0f, 1e-5f);
    EXPECT_GT(up(look).y, 0.0f);
    EXPECT_NEAR(glm::length(look), 1.0f, 1e-5f);
  }
}

// A zero vector gives nothing to look along, so the view stays unturned.
TEST(LookRotation, ZeroForwardIsNoRotation) {
  EXPECT_TRUE(sameRotation(lookRotation(Vec3{0.0f}), glm::identity<Quat>()));
}

struct AngleCase {
  Quat a;
  Quat b;
  float expectedDegrees;
};

// The angle is the short way round, so 270 counts as 90. A quaternion and its negative are the
// same rotation, 0 apart, and a length of 2 must not change the result.
TEST(AngleBetween, SmallestTurn) {
  const Quat none = glm::identity<Quat>();
  const Quat quarter = angleAxis(90.0f, kUp);
  const AngleCase cases[] = {
      {none, quarter, 90.0f},
      {angleAxis(30.0f, kUp), angleAxis(-30.0f, kUp), 60.0f},
      {none, angleAxis(270.0f, kUp), 90.0f},
      {none, angleAxis(180.0f, kForward), 180.0f},
      {quarter, -quarter, 0.0f},
      {2.0f * none, quarter, 90.0f},
      // acos of the dot product rounds this to 0 in float.
      {none, angleAxis(0.01f, kRight), 0.01f},
  };
  for (const auto& c : cases) {
    // The tolerance is a hundredth of the smallest expected angle, so a result rounded to 0 fails.
    EXPECT_NEAR(angleBetween(c.a, c.b), c.expectedDegrees, 1e-4f);
  }
}

// Halfway to 270 is -45, since the short way is a turn of -90; the long way would give 135. Values
// of t outside 0 to 1 stop at the ends.
TEST(Slerp, ClampsAndTakesTheShorterArc) {
  const Quat none = glm::identity<Quat>();
  const Quat quarter = angleAxis(90.0f, kUp);
  EXPECT_TRUE(sameRotation(slerp(none, quarter, -1.0f), none));
  EXPECT_TRUE(sameRotation(slerp(none, quarter, 2.0f), quarter));
  EXPECT_TRUE(sameRotation(slerp(none, angleAxis(270.0f, kUp), 0.5f), angleAxis(-45.0f, kUp)));
}

// Turning from one rotation to the other by at most maxDegrees must give the expected one.
struct RotateTowardsCase {
  Quat from;
  Quat to;
  float maxDegrees;
  Quat expected;
};

// A limit beyond the angle left stops at the target, and a negative one does not turn away from
// it. The tilted case shows that the turn is about the axis between the two rotations, not a world
// axis. Equal rotations with limit 0 must not end in 0 / 0.
TEST(RotateTowards, TurnsByAtMostTheLimit) {
  const Quat none = glm::identity<Quat>();
  const Quat quarter = angleAxis(90.0f, kUp);
  const Quat tilted = fromEuler({10.0f, 20.0f, 30.0f});
  const RotateTowardsCase cases[] = {
      {none, quarter, 30.0f, angleAxis(30.0f, kUp)},
      {none, quarter, 90.0f, quarter},
      {none, quarter, 200.0f, quarter},
      {none, quarter, -10.0f, none},
      {none, angleAxis(270.0f, kUp), 30.0f, angleAxis(-30.0f, kUp)},
      {tilted, tilted * quarter, 30.0f, tilted * angleAxis(30.0f, kUp)},
      {quarter, quarter, 0.0f, quarter},
  };
  for (const auto& c : cases) {
    const Quat turned = rotateTowards(c.from, c.to, c.maxDegrees);
    EXPECT_TRUE(sameRotation(turned, c.expected)) << "limit " << c.maxDegrees;
    // Checked apart, because sameRotation does not look at the length itself.
    EXPECT_NEAR(glm::length(turned), 1.0f, 1e-5f);
  }
}

}  // namespace
}  // namespace bd::math
