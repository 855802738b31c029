#include "engine/render/shape_mesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace bd::render {
namespace {

struct ShapeCase {
  Shape shape;
  const char* name;
  Vec3 lowest;
  Vec3 highest;
  Vec3 inside;  // a point from which every face looks away
};

// Every shape fills the unit cube (mesh_renderer.h), so `size` is its extent.
const std::vector<ShapeCase> kShapes = {
    {Shape::Box, "box", Vec3(-0.5f), Vec3(0.5f), Vec3(0)},
    {Shape::Cylinder, "cylinder", Vec3(-0.5f), Vec3(0.5f), Vec3(0)},
    {Shape::Sphere, "sphere", Vec3(-0.5f), Vec3(0.5f), Vec3(0)},
    {Shape::Capsule, "capsule", Vec3(-0.5f), Vec3(0.5f), Vec3(0)},
    {Shape::Plane, "plane", {-0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {0, -1, 0}},
    {Shape::Ramp, "ramp", Vec3(-0.5f), Vec3(0.5f), {0, -1.0f / 6, 1.0f / 6}},
    {Shape::Torus, "torus", {-0.5f, -0.5f, -0.1f}, {0.5f, 0.5f, 0.1f}, Vec3(0)},
};

// Inside the shape's unit bounds, with unit normals, each face wound to look out.
void expectWellFormed(const ShapeCase& c, const ShapeMesh& mesh) {
  ASSERT_FALSE(mesh.indices.empty());
  ASSERT_EQ(mesh.indices.size() % 3, 0u);
  Vec3 low(1e9f);
  Vec3 high(-1e9f);
  for (const MeshVertex& v : mesh.vertices) {
    low = glm::min(low, v.position);
    high = glm::max(high, v.position);
    EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
  }
  for (int a = 0; a < 3; ++a) {
    EXPECT_NEAR(low[a], c.lowest[a], 1e-4f) << "axis " << a;
    EXPECT_NEAR(high[a], c.highest[a], 1e-4f) << "axis " << a;
  }
  int faces = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    ASSERT_LT(mesh.indices[i + 2], mesh.vertices.size());
    const MeshVertex& p = mesh.vertices[mesh.indices[i]];
    const MeshVertex& q = mesh.vertices[mesh.indices[i + 1]];
    const MeshVertex& r = mesh.vertices[mesh.indices[i + 2]];
    const Vec3 face = glm::cross(q.position - p.position, r.position - p.position);
    if (glm::length(face) < 1e-7f) {
      continue;  // where a round shape closes at its pole
    }
    ++faces;
    EXPECT_GT(glm::dot(face, p.normal + q.normal + r.normal), 0.0f) << "triangle " << i / 3;
    if (c.shape != Shape::Torus) {
      const Vec3 middle = (p.position + q.position + r.position) / 3.0f;
      EXPECT_GT(glm::dot(p.normal, middle - c.inside), 0.0f) << "triangle " << i / 3;
    }
  }
  EXPECT_GT(faces, 0);
}

// At every level of detail.
TEST(ShapeMesh, FillsItsUnitBoundsWithOutwardNormalsAndOneWinding) {
  for (int level = 0; level < kDetailLevels; ++level) {
    for (const ShapeCase& c : kShapes) {
      SCOPED_TRACE(std::string(c.name) + " at level " + std::to_string(level));
      expectWellFormed(c, buildShapeMesh(c.shape, level));
    }
  }
}

// Close up, round shapes keep the meshes they always had.
TEST(ShapeMesh, TheFinestLevelIsTheFullMesh) {
  const std::pair<Shape, size_t> kTriangles[] = {
      {Shape::Cylinder, 96}, {Shape::Sphere, 576}, {Shape::Capsule, 624}, {Shape::Torus, 768}};
  for (const auto& [shape, triangles] : kTriangles) {
    EXPECT_EQ(buildShapeMesh(shape).indices.size(), triangles * 3);
  }
}

TEST(ShapeMesh, EachLevelOfARoundShapeIsCoarserThanTheOneBefore) {
  for (const ShapeCase& c : kShapes) {
    SCOPED_TRACE(c.name);
    size_t finer = buildShapeMesh(c.shape, 0).indices.size();
    EXPECT_EQ(widestStep(c.shape, 0) > 0.0f, hasDetailLevels(c.shape));
    for (int level = 1; level < kDetailLevels; ++level) {
      const size_t indices = buildShapeMesh(c.shape, level).indices.size();
      if (hasDetailLevels(c.shape)) {
        EXPECT_LT(indices, finer) << "level " << level;
        EXPECT_GT(widestStep(c.shape, level), widestStep(c.shape, level - 1));
      } else {
        EXPECT_EQ(indices, finer) << "one mesh at every level";
      }
      finer = indices;
    }
  }
}

// The levels' facets span no more than the widest step they give, which the choice of a level
// relies on: every vertex of the sphere lies on it, and neighbours around a ring are that far
// apart or closer.
TEST(ShapeMesh, SphereVerticesLieOnItWithinTheWidestStep) {
  for (int level = 0; level < kDetailLevels; ++level) {
    SCOPED_TRACE(level);
    const ShapeMesh mesh = buildShapeMesh(Shape::Sphere, level);
    const float step = widestStep(Shape::Sphere, level);
    for (const MeshVertex& v : mesh.vertices) {
      EXPECT_NEAR(glm::length(v.position), 0.5f, 1e-5f);
    }
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
      for (size_t k = 0; k < 3; ++k) {
        const Vec3 p = glm::normalize(mesh.vertices[mesh.indices[i + k]].position);
        const Vec3 q = glm::normalize(mesh.vertices[mesh.indices[i + (k + 1) % 3]].position);
        // A quad's diagonal spans two steps at most, one along each way.
        EXPECT_LE(std::acos(std::clamp(glm::dot(p, q), -1.0f, 1.0f)), step * 1.4143f);
      }
    }
  }
}

TEST(ShapeMesh, TorusNormalsPointAwayFromTheTubeCentre) {
  const ShapeMesh mesh = buildShapeMesh(Shape::Torus);
  for (const MeshVertex& v : mesh.vertices) {
    // The nearest point on the ring of radius 0.4 in the xy plane. With a tube of 0.1 the outer
    // edge lies at 0.5, as the bounds in the table say.
    const Vec3 tubeCentre = glm::normalize(Vec3(v.position.x, v.position.y, 0)) * 0.4f;
    EXPECT_NEAR(glm::length(v.position - tubeCentre), 0.1f, 1e-4f);
    EXPECT_GT(glm::dot(v.normal, v.position - tubeCentre), 0.0f);
  }
}

TEST(ShapeMesh, RampClimbsTowardsPlusZ) {
  const ShapeMesh mesh = buildShapeMesh(Shape::Ramp);
  bool slope = false;
  for (const MeshVertex& v : mesh.vertices) {
    // Picks out the slope by its normal, since the upright sides have y = 0 and the bottom has y =
    // -1.
    if (v.normal.y > 0.1f) {
      slope = true;
      EXPECT_LT(v.normal.z, 0.0f) << "the slope faces a car coming along +z";
      EXPECT_NEAR(v.position.y, v.position.z, 1e-5f);
    }
  }
  EXPECT_TRUE(slope);
}

}  // namespace
}  // namespace bd::render
