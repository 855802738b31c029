/*
 * Blends and steps whole vectors, so a point moves along a straight line.
 */
#include "engine/math/vector.h"

#include <algorithm>

#include "engine/math/scalar.h"

namespace bd::math {

Vec3 lerp(Vec3 a, Vec3 b, float t) {
  return glm::mix(a, b, clamp01(t));
}

Vec3 moveTowards(Vec3 current, Vec3 target, float maxDistance) {
  const float step = std::max(maxDistance, 0.0f);
  const Vec3 remaining = target - current;
  const float distance = glm::length(remaining);
  // Also catches a distance of 0, which the division below could not take.
  if (distance <= step) {
    return target;
  }
  return current + remaining * (step / distance);
}

}  // namespace bd::math
