#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/mesh_renderer.h"

namespace bd::render {

struct MeshVertex {
  Vec3 position;
  Vec3 normal;  // unit length, pointing out
};

// Triangles wound so that the right-handed cross product of (b - a, c - a) points out of the
// shape, which in the engine's left-handed axes is clockwise seen from outside.
struct ShapeMesh {
  std::vector<MeshVertex> vertices;
  std::vector<uint16_t> indices;
};

// The unit shape as mesh_renderer.h describes it.
ShapeMesh buildShapeMesh(Shape shape);

}  // namespace bd::render
