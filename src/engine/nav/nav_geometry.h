#pragma once

#include <vector>

#include "engine/math/types.h"

namespace bd::nav {

// World-space triangles for the mesh build. A face is walkable from the side where its corners
// run clockwise, the engine's front face.
struct NavGeometry {
  std::vector<float> vertices;  // x, y, z per vertex
  std::vector<int> triangles;   // three vertex indices per triangle

  int vertexCount() const { return static_cast<int>(vertices.size() / 3); }
  int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
  bool empty() const { return triangles.empty(); }

  // A box of `size` about `centre`, both in the space that `toWorld` places.
  void addBox(const glm::mat4& toWorld, Vec3 centre, Vec3 size);
  // Indices that point past `points` are dropped with the rest of their triangle.
  void addTriangles(const glm::mat4& toWorld, const std::vector<Vec3>& points,
                    const std::vector<int>& indices);
};

}  // namespace bd::nav
