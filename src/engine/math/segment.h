#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/math/types.h"

namespace bd::math {

// A place seen from above: its x and z.
inline Vec2 acrossGround(Vec3 v) {
  return {v.x, v.z};
}

// Where along the segment from `from` to `to` the point nearest to `point` lies, from 0 to 1; a
// segment of no length gives 0.
inline float shareAlongSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  const float lengthSquared = glm::dot(along, along);
  return lengthSquared > 0.0f
             ? glm::clamp(glm::dot(point - from, along) / lengthSquared, 0.0f, 1.0f)
             : 0.0f;
}

}  // namespace bd::math
