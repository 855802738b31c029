#pragma once

#include <array>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/math/math.h"

namespace bd::render {

struct BoundingSphere {
  Vec3 centre{0.0f};
  float radius = 0.0f;
};

// The sphere through the corners of the unit cube around the origin once `model` has placed it:
// every shape lies in that cube (mesh_renderer.h), so nothing of the shape is outside. Exact for
// sheared models too, where the cube becomes a slanted box.
BoundingSphere boundsOfUnitCube(const glm::mat4& model);

// The space one camera can show: inside the six planes of its frustum and, when `reach` is
// positive, no farther than `reach` in a straight line from the eye. The test is conservative:
// a sphere is only said to be unseen when it lies wholly outside, and one with a NaN in it is
// said to be seen.
class ViewVolume {
 public:
  ViewVolume(const glm::mat4& viewProjection, Vec3 eye, float reach);

  bool sees(const BoundingSphere& sphere) const;

 private:
  std::array<glm::vec4, 6> planes_;  // xyz the inward unit normal, w the offset
  Vec3 eye_;
  float reach_;
};

}  // namespace bd::render
