#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>

#include "engine/math/math.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture_pattern.h"
#include "engine/render/view_volume.h"

namespace bd {
class Scene;
}

namespace bd::render {

// What the instance buffer holds for one drawn shape; plain floats, as the vertex layout reads
// them.
struct InstanceData {
  glm::mat4 model;       // world matrix times the shape's size
  glm::mat3 normalTurn;  // inverse transpose of the model's upper 3 x 3
  glm::vec4 colour;
  Vec3 size;  // for texture coordinates in metres
};
static_assert(sizeof(InstanceData) == 32 * sizeof(float));

// The shapes of a frame, grouped by (shape, pattern, solid or see-through) so that each group is
// one instanced draw, each with the sphere it fits in. The solid batches come first. The lists
// keep their memory from frame to frame.
class DrawList {
 public:
  static constexpr int kSolidBatchCount = kShapeCount * kPatternCount;
  static constexpr int kBatchCount = kSolidBatchCount * 2;

  // Every enabled MeshRenderer on an active object. A shape squashed flat in some direction
  // (a zero size or scale) is left out: it has no area to draw and no normals; so is one on a
  // layer out of range, which no camera draws.
  void collect(const Scene& scene);

  static int batchOf(Shape shape, int pattern, bool seeThrough = false) {
    return (seeThrough ? kSolidBatchCount : 0) + static_cast<int>(shape) * kPatternCount + pattern;
  }
  static Shape shapeOf(int batch) {
    return static_cast<Shape>(batch % kSolidBatchCount / kPatternCount);
  }
  static int patternOf(int batch) { return batch % kPatternCount; }
  static bool isSeeThrough(int batch) { return batch >= kSolidBatchCount; }

  const std::vector<InstanceData>& batch(int index) const {
    return batches_[static_cast<size_t>(index)];
  }
  // One for each instance of the batch, in the same order.
  const std::vector<BoundingSphere>& bounds(int index) const {
    return bounds_[static_cast<size_t>(index)];
  }
  // One for each instance of the batch, in the same order: the radius of its largest circle,
  // for picking its level of detail (0 for flat-faced shapes).
  const std::vector<float>& roundRadii(int index) const {
    return roundRadii_[static_cast<size_t>(index)];
  }
  // One for each instance of the batch, in the same order: its layer's bit (layerBit).
  const std::vector<uint32_t>& layerBits(int index) const {
    return layerBits_[static_cast<size_t>(index)];
  }
  // One for each instance of the batch, in the same order: the shape it was made from, for
  // following a shape from frame to frame (StillShapes). Only compared, never read through.
  const std::vector<const MeshRenderer*>& sources(int index) const {
    return sources_[static_cast<size_t>(index)];
  }
  // The bits of every layer that some instance is on.
  uint32_t layersUsed() const { return layersUsed_; }
  size_t instanceCount() const;

 private:
  std::array<std::vector<InstanceData>, kBatchCount> batches_;
  std::array<std::vector<BoundingSphere>, kBatchCount> bounds_;
  std::array<std::vector<float>, kBatchCount> roundRadii_;
  std::array<std::vector<uint32_t>, kBatchCount> layerBits_;
  std::array<std::vector<const MeshRenderer*>, kBatchCount> sources_;
  uint32_t layersUsed_ = 0;
};

}  // namespace bd::render
