#pragma once

#include <array>

#include <glm/mat4x4.hpp>

#include "engine/math/math.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shape_mesh.h"
#include "engine/render/view_volume.h"

namespace bd::render {

// The radius in metres of the largest circle in the shape's mesh once `model` has placed the unit
// shape: how far its facets may sit inside the true surface scales with it. 0 for flat-faced
// shapes.
float roundRadiusOf(Shape shape, const glm::mat4& model);

// Picks, for one camera, the coarsest mesh of a round shape whose outline lies within a fraction
// of a pixel of the finest one: the picture stays as it was, while a small or distant shape costs
// fewer triangles.
class DetailPicker {
 public:
  // How far the outline may move, in pixels of the viewport.
  static constexpr float kOutlinePixels = 0.5f;

  // Every shape at its finest.
  DetailPicker() = default;
  // `pixelsPerMetre`: the pixels of the viewport that one metre across covers one metre in front
  // of the eye (half the viewport's height over the tangent of half the vertical field of view).
  DetailPicker(Vec3 eye, float pixelsPerMetre);

  int levelOf(Shape shape, float roundRadius, const BoundingSphere& bounds) const;

 private:
  Vec3 eye_{0.0f};
  // Per shape and level, how far inside its circles the mesh may lie, as a fraction of their
  // radius, times the pixels per metre over the tolerance: a level serves while this times the
  // round radius stays within the distance.
  std::array<std::array<float, kDetailLevels>, kShapeCount> reach_{};
  bool picks_ = false;
};

}  // namespace bd::render
