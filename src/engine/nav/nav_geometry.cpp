#include "engine/nav/nav_geometry.h"

#include <array>
#include <cstddef>

namespace bd::nav {
namespace {

void addPoint(NavGeometry& geometry, const glm::mat4& toWorld, Vec3 local) {
  const glm::vec4 world = toWorld * glm::vec4(local, 1.0f);
  geometry.vertices.insert(geometry.vertices.end(), {world.x, world.y, world.z});
}

// Corner i has bit 0 for +x, bit 1 for +y, bit 2 for +z. Each face runs clockwise seen from
// outside, so the top faces up and the bottom faces down.
constexpr std::array<int, 36> kBoxTriangles = {
    2, 6, 7, 2, 7, 3,  // top
    0, 1, 5, 0, 5, 4,  // bottom
    0, 2, 3, 0, 3, 1,  // -z
    4, 5, 7, 4, 7, 6,  // +z
    0, 4, 6, 0, 6, 2,  // -x
    1, 3, 7, 1, 7, 5,  // +x
};

bool indicesFit(const std::vector<int>& indices, size_t first, size_t pointCount) {
  for (size_t i = first; i < first + 3; ++i) {
    if (indices[i] < 0 || static_cast<size_t>(indices[i]) >= pointCount) {
      return false;
    }
  }
  return true;
}

}  // namespace

void NavGeometry::addBox(const glm::mat4& toWorld, Vec3 centre, Vec3 size) {
  const int base = vertexCount();
  const Vec3 half = size * 0.5f;
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 sign((corner & 1) != 0 ? 1.0f : -1.0f, (corner & 2) != 0 ? 1.0f : -1.0f,
                    (corner & 4) != 0 ? 1.0f : -1.0f);
    addPoint(*this, toWorld, centre + sign * half);
  }
  for (int index : kBoxTriangles) {
    triangles.push_back(base + index);
  }
}

void NavGeometry::addTriangles(const glm::mat4& toWorld, const std::vector<Vec3>& points,
                               const std::vector<int>& indices) {
  const int base = vertexCount();
  for (const Vec3& point : points) {
    addPoint(*this, toWorld, point);
  }
  for (size_t first = 0; first + 3 <= indices.size(); first += 3) {
    if (indicesFit(indices, first, points.size())) {
      for (size_t i = first; i < first + 3; ++i) {
        triangles.push_back(base + indices[i]);
      }
    }
  }
}

}  // namespace bd::nav
