#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/math/math.h"

namespace bd::math::test {

inline std::string text(Vec3 v) {
  std::ostringstream out;
  out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
  return out.str();
}

inline ::testing::AssertionResult nearVector(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
  if (glm::length(actual - expected) <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << text(actual) << " is not " << text(expected);
}

// q and -q are the same rotation, and euler angles are ambiguous, so rotations are compared by
// what they do to the axes.
inline ::testing::AssertionResult sameRotation(const Quat& actual, const Quat& expected,
                                               float tolerance = 1e-4f) {
  for (const Vec3 axis : {kRight, kUp, kForward}) {
    if (glm::length(actual * axis - expected * axis) > tolerance) {
      return ::testing::AssertionFailure()
             << "takes " << text(axis) << " to " << text(actual * axis) << " instead of "
             << text(expected * axis);
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace bd::math::test
