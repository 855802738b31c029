/*
 * Checks the conversion between euler angles in degrees and quaternions, in both directions.
 * fromEuler is pinned down by where it takes known axes, and the toEuler tests then feed it
 * rotations made by fromEuler. Angles read back must lie in [0, 360), so tests compare either the
 * angles or, where several triples mean one rotation, the rotations themselves.
 */
#include "engine/math/euler.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/rotation.h"
#include "engine/math/scalar.h"
#include "rotation_expect.h"

namespace bd::math {
namespace {

using test::nearVector;
using test::sameRotation;

// The rotation made from the angles has to take the vector before to the vector after.
struct ImageCase {
  Vec3 euler;
  Vec3 before;
  Vec3 after;
};

// Example: {90, 90, 0} takes up to forward by the turn about x, then forward to right by the turn
// about y. With y first, up would stay where it is and end at forward.
TEST(FromEuler, TurnsAboutZThenXThenY) {
  // The single turns fix the sense of each angle; each pair after them lands elsewhere when
  // turned in the other order (x before y, z before y, z before x).
  const ImageCase cases[] = {
      {{0.0f, 90.0f, 0.0f}, kForward, kRight},
      {{90.0f, 0.0f, 0.0f}, kForward, -kUp},
      {{-90.0f, 0.0f, 0.0f}, kForward, kUp},
      {{0.0f, 0.0f, 90.0f}, kUp, -kRight},
      // Pairs.
      {{90.0f, 90.0f, 0.0f}, kUp, kRight},
      {{0.0f, 90.0f, 90.0f}, kUp, kForward},
      {{90.0f, 0.0f, 90.0f}, kUp, -kRight},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(nearVector(fromEuler(c.euler) * c.before, c.after)) << test::text(c.euler);
  }
}

TEST(FromEuler, PitchNinetyLooksDownWithTopTowardsHeading) {
  for (const float heading : {0.0f, 45.0f, 90.0f, 200.0f, -30.0f}) {
    const Quat view = fromEuler({90.0f, heading, 0.0f});
    const float radians = glm::radians(heading);
    EXPECT_TRUE(nearVector(forward(view), -kUp)) << heading;
    // The pitch brings the top to forward and the heading then swings it round: heading 0 gives
    // {0, 0, 1}, heading 90 gives {1, 0, 0}.
    EXPECT_TRUE(nearVector(up(view), {std::sin(radians), 0.0f, std::cos(radians)})) << heading;
  }
}

::testing::AssertionResult sameAngles(Vec3 actual, Vec3 expected) {
  for (int axis = 0; axis < 3; ++axis) {
    // Compared as a turn, so 359.9999 and 0 count as equal. A plain difference would be almost
    // 360.
    if (std::abs(deltaAngle(actual[axis], expected[axis])) > 1e-3f) {
      return ::testing::AssertionFailure()
             << "read " << test::text(actual) << ", expected " << test::text(expected);
    }
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult inEditorRange(Vec3 angles) {
  for (int axis = 0; axis < 3; ++axis) {
    // Written as a negated test so that NaN fails too, since every comparison with NaN is false.
    if (!(angles[axis] >= 0.0f && angles[axis] < 360.0f)) {
      return ::testing::AssertionFailure() << test::text(angles) << " leaves [0, 360)";
    }
  }
  return ::testing::AssertionSuccess();
}

// The angles given to fromEuler, and those toEuler has to give back for that rotation.
struct ReadBackCase {
  Vec3 written;
  Vec3 read;
};

// Angles outside the range come back wrapped: 735 - 720 = 15, and -45 becomes 315. The tiny
// negative heading must come back near 0 and still below 360, though adding 360 to it rounds to
// 360 in float.
TEST(ToEuler, ReadsBackUnambiguousAnglesInEditorRange) {
  const ReadBackCase cases[] = {
      {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
      {{30.0f, 45.0f, 60.0f}, {30.0f, 45.0f, 60.0f}},
      {{-90.0f, 0.0f, 0.0f}, {270.0f, 0.0f, 0.0f}},
      {{0.0f, -90.0f, 0.0f}, {0.0f, 270.0f, 0.0f}},
      {{0.0f, 0.0f, -90.0f}, {0.0f, 0.0f, 270.0f}},
      {{0.0f, 180.0f, 0.0f}, {0.0f, 180.0f, 0.0f}},
      {{0.0f, 0.0f, 180.0f}, {0.0f, 0.0f, 180.0f}},
      {{10.0f, -30.0f, -45.0f}, {10.0f, 330.0f, 315.0f}},
      {{-45.0f, 735.0f, 0.0f}, {315.0f, 15.0f, 0.0f}},
      {{0.0f, -0.00001f, 0.0f}, {0.0f, 0.0f, 0.0f}},
  };
  for (const auto& c : cases) {
    const Vec3 read = toEuler(fromEuler(c.written));
    EXPECT_TRUE(sameAngles(read, c.read)) << "written " << test::text(c.written);
    EXPECT_TRUE(inEditorRange(read));
  }
}

// Heading and roll turn about the same line here, so only their sum or difference can be read.
// Heading 30 with roll 20 gives 30 - 20 = 10 when pitched +90 and 30 + 20 = 50 when pitched -90; 0
// - 45 wraps to 315.
TEST(ToEuler, StraightUpOrDownPutsTheWholeTurnIntoHeading) {
  // Pitched +90, a roll of z turns the view like a heading of -z; pitched -90, like +z.
  const ReadBackCase cases[] = {
      {{90.0f, 30.0f, 0.0f}, {90.0f, 30.0f, 0.0f}},
      {{90.0f, 30.0f, 20.0f}, {90.0f, 10.0f, 0.0f}},
      {{-90.0f, 30.0f, 20.0f}, {270.0f, 50.0f, 0.0f}},
      {{270.0f, 0.0f, 0.0f}, {270.0f, 0.0f, 0.0f}},
      {{90.0f, 0.0f, 45.0f}, {90.0f, 315.0f, 0.0f}},
  };
  for (const auto& c : cases) {
    const Vec3 read = toEuler(fromEuler(c.written));
    EXPECT_TRUE(sameAngles(read, c.read)) << "written " << test::text(c.written);
    // Exactly zero, not merely close to it: the roll is set, not computed.
    EXPECT_EQ(read.z, 0.0f);
    EXPECT_TRUE(inEditorRange(read));
  }
}

// Compares rotations because the angles may rightly differ: {180, 0, 0} and {0, 180, 180} are the
// same rotation. Several pitches lie just beside 90 or -90, where heading and roll are hardest to
// tell apart.
TEST(ToEuler, RoundTripsTheRotation) {
  const Vec3 angles[] = {
      {180.0f, 0.0f, 0.0f},        {0.0f, 90.0f, 0.0f},       {90.0f, 0.0f, 0.0f},
      {270.0f, 90.0f, 180.0f},     {135.0f, 45.0f, 300.0f},   {180.0f, 180.0f, 180.0f},
      {-720.5f, 1000.0f, -3.0f},   {89.9f, 30.0f, 20.0f},     {89.999f, 30.0f, 20.0f},
      {90.001f, 30.0f, 20.0f},     {89.99999f, 30.0f, 20.0f}, {-89.99f, 10.0f, 5.0f},
      {-90.0001f, 200.0f, 100.0f}, {0.0001f, 0.0f, 0.0f},     {-0.0001f, -0.0001f, -0.0001f},
  };
  for (const Vec3 written : angles) {
    const Quat rotation = fromEuler(written);
    const Vec3 read = toEuler(rotation);
    EXPECT_TRUE(sameRotation(fromEuler(read), rotation)) << "written " << test::text(written);
    EXPECT_TRUE(inEditorRange(read)) << "written " << test::text(written);
  }
}

// Scaling a quaternion by 3 must not change its angles. One of length zero has no direction to
// normalise and reads as no turn instead of NaN.
TEST(ToEuler, IgnoresQuaternionLengthAndSurvivesAZeroOne) {
  const Vec3 written{30.0f, 45.0f, 60.0f};
  EXPECT_TRUE(sameAngles(toEuler(3.0f * fromEuler(written)), written));
  EXPECT_TRUE(sameAngles(toEuler(Quat{0.0f, 0.0f, 0.0f, 0.0f}), Vec3{0.0f}));
}

}  // namespace
}  // namespace bd::math
