#pragma once

#include <array>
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

// Round shapes are made at several levels of detail: level 0 as close up, each next one with
// fewer segments, for a shape that covers fewer pixels. Flat-faced shapes have level 0 alone.
inline constexpr int kDetailLevels = 3;

// How finely a round mesh is cut at one level of detail.
struct Roundness {
  int segments;       // around the y axis of cylinders, spheres and capsules
  int domeRings;      // from the equator to a pole of a sphere or capsule
  int torusSegments;  // around the ring
  int tubeSegments;   // around the tube
};
inline constexpr std::array<Roundness, kDetailLevels> kRoundness{{
    {24, 6, 32, 12},
    {12, 3, 16, 8},
    {8, 2, 12, 8},
}};

bool hasDetailLevels(Shape shape);

// The widest angle, in radians, that one facet of the level's mesh spans on any of its circles;
// 0 for flat-faced shapes. A facet spanning angle a on a circle of radius r lies at most
// r (1 - cos(a / 2)) inside it. On a torus, the angle around its ring: the tube, a fifth of the
// ring's size, is cut no more than about twice as coarsely, so it strays no farther.
// Circles are cut in multiples of four, so that every level reaches the shape's unit bounds.
float widestStep(Shape shape, int level);

// The unit shape as mesh_renderer.h describes it, at a level of detail (0 the finest; levels
// past the last give the coarsest).
ShapeMesh buildShapeMesh(Shape shape, int level = 0);

}  // namespace bd::render
