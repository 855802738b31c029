/*
 * Checks the scalar helpers for wrapping, angle differences, limited steps and blending, mainly at
 * their edges: exact ends, values out of range and float rounding.
 */
#include "engine/math/scalar.h"

#include <gtest/gtest.h>

#include <limits>

namespace bd::math {
namespace {

struct RepeatCase {
  float t;
  float length;
  float expected;
};

// The length itself wraps to 0, and negative values count up from below: -730 + 3 * 360 = 350.
TEST(Repeat, WrapsIntoHalfOpenRange) {
  const RepeatCase cases[] = {
      {370.0f, 360.0f, 10.0f},  {360.0f, 360.0f, 0.0f},  {0.0f, 360.0f, 0.0f},
      {-10.0f, 360.0f, 350.0f}, {-360.0f, 360.0f, 0.0f}, {-730.0f, 360.0f, 350.0f},
      {-0.25f, 1.0f, 0.75f},    {2.5f, 1.0f, 0.5f},
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(repeat(c.t, c.length), c.expected) << c.t << " in " << c.length;
  }
}

TEST(Repeat, TinyNegativeStaysBelowLength) {
  // 360 - 1e-6 is not a float; the naive sum rounds to 360 itself.
  const float wrapped = repeat(-1e-6f, 360.0f);
  // Only the range is checked, as the exact result has no float of its own.
  EXPECT_GE(wrapped, 0.0f);
  EXPECT_LT(wrapped, 360.0f);
}

TEST(Repeat, NonPositiveLengthGivesZero) {
  EXPECT_EQ(repeat(5.0f, 0.0f), 0.0f);
  EXPECT_EQ(repeat(5.0f, -2.0f), 0.0f);
  // NaN fails every comparison, so a test for length <= 0 alone would let it through.
  EXPECT_EQ(repeat(5.0f, std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

struct DeltaAngleCase {
  float a;
  float b;
  float expected;
};

// The result lies in (-180, 180]. A half turn is +180 whichever way it is asked, even from 0 to
// -180, and full turns drop out: 30 to -690 is 0.
TEST(DeltaAngle, ShortestSignedTurn) {
  const DeltaAngleCase cases[] = {
      {0.0f, 90.0f, 90.0f},   {90.0f, 0.0f, -90.0f},   {10.0f, 350.0f, -20.0f},
      {350.0f, 10.0f, 20.0f}, {0.0f, 190.0f, -170.0f}, {-30.0f, 30.0f, 60.0f},
      {720.0f, 30.0f, 30.0f}, {30.0f, -690.0f, 0.0f},  {0.0f, 180.0f, 180.0f},
      {180.0f, 0.0f, 180.0f}, {0.0f, -180.0f, 180.0f}, {0.0f, 540.0f, 180.0f},
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(deltaAngle(c.a, c.b), c.expected) << c.a << " to " << c.b;
  }
}

struct MoveTowardsCase {
  float current;
  float target;
  float maxDelta;
  float expected;
};

// Compared exactly, so a step that reaches the target has to land on it without rounding. A
// negative step stays put instead of moving away.
TEST(MoveTowards, StepsWithoutOvershoot) {
  const MoveTowardsCase cases[] = {
      {0.0f, 10.0f, 3.0f, 3.0f},     {10.0f, 0.0f, 3.0f, 7.0f},   {0.0f, 10.0f, 20.0f, 10.0f},
      {0.0f, -10.0f, 20.0f, -10.0f}, {0.0f, 10.0f, 10.0f, 10.0f}, {5.0f, 5.0f, 1.0f, 5.0f},
      {5.0f, 5.0f, 0.0f, 5.0f},      {0.0f, 10.0f, -3.0f, 0.0f},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(moveTowards(c.current, c.target, c.maxDelta), c.expected)
        << c.current << " to " << c.target << " by " << c.maxDelta;
  }
}

struct LerpCase {
  float a;
  float b;
  float t;
  float expected;
};

// Values of t outside 0 to 1 give an end: t = 2 gives 6, not 10. In the last case the plain
// formula would give 0 instead of 1.
TEST(Lerp, ClampsAndEndsExactlyOnTarget) {
  const LerpCase cases[] = {
      {2.0f, 6.0f, 0.25f, 3.0f},
      {2.0f, 6.0f, -1.0f, 2.0f},
      {2.0f, 6.0f, 2.0f, 6.0f},
      // a + (b - a) * 1 loses b here: b - a rounds to -a.
      {1e8f, 1.0f, 1.0f, 1.0f},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(lerp(c.a, c.b, c.t), c.expected) << c.a << " to " << c.b << " at " << c.t;
  }
}

}  // namespace
}  // namespace bd::math
