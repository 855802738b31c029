#include "engine/render/view_volume.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace bd::render {
namespace {

// A plane whose normal is this short comes from a broken matrix; it is left open.
constexpr float kShortestNormal = 1e-12f;

glm::vec4 normalised(const glm::vec4& plane) {
  const float length = glm::length(Vec3(plane));
  if (!(length > kShortestNormal)) {
    return {0.0f, 0.0f, 0.0f, 1.0f};
  }
  return plane / length;
}

}  // namespace

BoundingSphere boundsOfUnitCube(const glm::mat4& model) {
  const Vec3 x(model[0]);
  const Vec3 y(model[1]);
  const Vec3 z(model[2]);
  // The other four corners are these mirrored through the centre.
  const float farthest = std::max({glm::dot(x + y + z, x + y + z), glm::dot(x + y - z, x + y - z),
                                   glm::dot(x - y + z, x - y + z), glm::dot(x - y - z, x - y - z)});
  return {Vec3(model[3]), 0.5f * std::sqrt(farthest)};
}

// A point p is inside clip space when -w <= x, y, z <= w, with (x, y, z, w) = M p. Each of the
// six inequalities is a plane in world space: a sum or difference of M's fourth row and another.
ViewVolume::ViewVolume(const glm::mat4& viewProjection, Vec3 eye, float reach)
    : eye_(eye), reach_(reach) {
  const glm::mat4 rows = glm::transpose(viewProjection);
  for (int axis = 0; axis < 3; ++axis) {
    const size_t a = static_cast<size_t>(axis);
    planes_[2 * a] = normalised(rows[3] + rows[axis]);
    planes_[2 * a + 1] = normalised(rows[3] - rows[axis]);
  }
}

bool ViewVolume::sees(const BoundingSphere& sphere) const {
  for (const glm::vec4& plane : planes_) {
    if (glm::dot(Vec3(plane), sphere.centre) + plane.w < -sphere.radius) {
      return false;
    }
  }
  return !(reach_ > 0.0f && glm::distance(eye_, sphere.centre) - sphere.radius > reach_);
}

}  // namespace bd::render
