/*
 * Builds the triangle meshes of the unit shapes. buildShapeMesh() picks a Roundness by level and
 * calls one shape function, which fills its own MeshBuilder and takes the mesh out at the end.
 * Cylinders, spheres and capsules give an outline that lathe() turns about the y axis; the torus
 * sweeps its tube itself. Triangles go through MeshBuilder::triangle(), which settles the winding
 * from the vertex normals, so corners may come in either direction but normals must point
 * outwards.
 */
#include "engine/render/shape_mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace bd::render {
namespace {

constexpr float kTorusRadius = 0.4f;
constexpr float kTubeRadius = 0.1f;
constexpr float kCapsuleHalfBody = 0.25f;  // the straight part spans y in [-0.25, 0.25]
constexpr float kCapsuleDome = 0.25f;      // height of each half dome

class MeshBuilder {
 public:
  // The normal may have any length but zero. Indices have 16 bits, so a mesh holds at most 65536
  // vertices; the largest here, the torus at level 0, has 33 * 13 = 429.
  uint16_t vertex(Vec3 position, Vec3 normal) {
    mesh_.vertices.push_back({position, glm::normalize(normal)});
    return static_cast<uint16_t>(mesh_.vertices.size() - 1);
  }

  // Keeps the winding rule of ShapeMesh whatever order the corners come in.
  void triangle(uint16_t a, uint16_t b, uint16_t c) {
    const MeshVertex& va = mesh_.vertices[a];
    const MeshVertex& vb = mesh_.vertices[b];
    const MeshVertex& vc = mesh_.vertices[c];
    const Vec3 face = glm::cross(vb.position - va.position, vc.position - va.position);
    // The sum of the three normals stands for outwards. A negative product means the corners run
    // the wrong way round, and swapping two of them turns the triangle over.
    if (glm::dot(face, va.normal + vb.normal + vc.normal) < 0.0f) {
      std::swap(b, c);
    }
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
  }

  void quad(uint16_t a, uint16_t b, uint16_t c, uint16_t d) {
    triangle(a, b, c);
    triangle(a, c, d);
  }

  // A flat face of the unit cube: centre, normal, and the two half edges.
  void face(Vec3 centre, Vec3 normal, Vec3 halfU, Vec3 halfV) {
    // The four vertex calls may run in any order. That changes only where the corners land in the
    // list, as each index belongs to its own corner.
    quad(vertex(centre - halfU - halfV, normal), vertex(centre + halfU - halfV, normal),
         vertex(centre + halfU + halfV, normal), vertex(centre - halfU + halfV, normal));
  }

  ShapeMesh take() { return std::move(mesh_); }

 private:
  ShapeMesh mesh_;
};

// One point of the outline of a round shape, turned about the y axis.
struct ProfilePoint {
  float radius;
  float y;
  Vec2 normal;  // (outwards, up)
};

// Turns normals as well as points: the outward part goes in as the radius and the upward part as
// y.
Vec3 around(float angle, float radius, float y) {
  return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

// Rings of the profile, bottom to top, joined into bands.
void lathe(MeshBuilder& mesh, const std::vector<ProfilePoint>& profile, int segments) {
  const float step = glm::two_pi<float>() / static_cast<float>(segments);
  std::vector<uint16_t> below;
  for (const ProfilePoint& point : profile) {
    std::vector<uint16_t> ring;
    // The last point repeats the first after a full turn, so the bands need no wrap-around: 24
    // segments give 25 vertices a ring.
    for (int i = 0; i <= segments; ++i) {
      const float angle = step * static_cast<float>(i);
      ring.push_back(mesh.vertex(around(angle, point.radius, point.y),
                                 around(angle, point.normal.x, point.normal.y)));
    }
    for (size_t i = 0; !below.empty() && i + 1 < ring.size(); ++i) {
      mesh.quad(below[i], below[i + 1], ring[i + 1], ring[i]);
    }
    below = std::move(ring);
  }
}

// The rim gets vertices of its own, since those of the cylinder's wall have sideways normals;
// sharing them would shade the sharp edge as if it were round.
void cap(MeshBuilder& mesh, float y, float facing, int segments) {
  const Vec3 normal{0.0f, facing, 0.0f};
  const uint16_t centre = mesh.vertex({0.0f, y, 0.0f}, normal);
  const float step = glm::two_pi<float>() / static_cast<float>(segments);
  for (int i = 0; i < segments; ++i) {
    mesh.triangle(centre, mesh.vertex(around(step * static_cast<float>(i), 0.5f, y), normal),
                  mesh.vertex(around(step * static_cast<float>(i + 1), 0.5f, y), normal));
  }
}

// Half an ellipse of radius 0.5 and the given height, from the equator at baseY to a pole.
void addDome(std::vector<ProfilePoint>& profile, float baseY, float height, float towards,
             int rings) {
  for (int ring = 0; ring <= rings; ++ring) {
    const float angle =
        glm::half_pi<float>() * static_cast<float>(ring) / static_cast<float>(rings);
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    // An ellipse's normal is each coordinate over its half axis squared, which leaves c / 0.5 and
    // s / height. At 45 degrees on a capsule's dome, height 0.25, that is (1.41, 2.83), or (0.45,
    // 0.89) at unit length.
    profile.push_back({0.5f * c, baseY + towards * height * s,
                       glm::normalize(Vec2(c / 0.5f, towards * s / height))});
  }
}

// addDome() starts at the equator, so a lower dome comes out top to bottom. Unturned, its pole
// would be joined straight to the upper dome.
std::vector<ProfilePoint> reversed(std::vector<ProfilePoint> points) {
  return {points.rbegin(), points.rend()};
}

ShapeMesh box() {
  MeshBuilder mesh;
  const Vec3 axes[] = {math::kRight, math::kUp, math::kForward};
  // Each axis gives two opposite faces, spanned by the other two axes. No face shares vertices, 24
  // in all, which keeps the edges sharp.
  for (int a = 0; a < 3; ++a) {
    const Vec3 n = axes[a];
    const Vec3 u = axes[(a + 1) % 3] * 0.5f;
    const Vec3 v = axes[(a + 2) % 3] * 0.5f;
    mesh.face(n * 0.5f, n, u, v);
    mesh.face(-n * 0.5f, -n, u, v);
  }
  return mesh.take();
}

ShapeMesh plane() {
  MeshBuilder mesh;
  mesh.face(Vec3(0.0f), math::kUp, math::kForward * 0.5f, math::kRight * 0.5f);
  return mesh.take();
}

ShapeMesh cylinder(const Roundness& round) {
  MeshBuilder mesh;
  lathe(mesh, {{0.5f, -0.5f, {1.0f, 0.0f}}, {0.5f, 0.5f, {1.0f, 0.0f}}}, round.segments);
  cap(mesh, 0.5f, 1.0f, round.segments);
  cap(mesh, -0.5f, -1.0f, round.segments);
  return mesh.take();
}

ShapeMesh sphere(const Roundness& round) {
  std::vector<ProfilePoint> profile;
  addDome(profile, 0.0f, 0.5f, -1.0f, round.domeRings);
  profile = reversed(std::move(profile));
  profile.pop_back();  // the equator comes again with the upper dome
  addDome(profile, 0.0f, 0.5f, 1.0f, round.domeRings);
  MeshBuilder mesh;
  lathe(mesh, profile, round.segments);
  return mesh.take();
}

ShapeMesh capsule(const Roundness& round) {
  std::vector<ProfilePoint> profile;
  addDome(profile, -kCapsuleHalfBody, kCapsuleDome, -1.0f, round.domeRings);
  profile = reversed(std::move(profile));
  // Both equators stay, at y = -0.25 and y = 0.25: the band that lathe() puts between them is the
  // straight body.
  addDome(profile, kCapsuleHalfBody, kCapsuleDome, 1.0f, round.domeRings);
  MeshBuilder mesh;
  lathe(mesh, profile, round.segments);
  return mesh.take();
}

ShapeMesh torus(const Roundness& round) {
  MeshBuilder mesh;
  std::vector<uint16_t> previous;
  const auto ringSegments = static_cast<float>(round.torusSegments);
  const auto tubeSegments = static_cast<float>(round.tubeSegments);
  for (int i = 0; i <= round.torusSegments; ++i) {
    const float around = glm::two_pi<float>() * static_cast<float>(i) / ringSegments;
    const Vec3 outwards{std::cos(around), std::sin(around), 0.0f};
    std::vector<uint16_t> tube;
    for (int j = 0; j <= round.tubeSegments; ++j) {
      const float turn = glm::two_pi<float>() * static_cast<float>(j) / tubeSegments;
      // The ring lies in the xy plane with its hole along kForward. This direction is also the
      // offset from the tube's centre line, so it serves as position and normal alike.
      const Vec3 normal = outwards * std::cos(turn) + math::kForward * std::sin(turn);
      tube.push_back(mesh.vertex(outwards * kTorusRadius + normal * kTubeRadius, normal));
    }
    for (size_t j = 0; !previous.empty() && j + 1 < tube.size(); ++j) {
      mesh.quad(previous[j], previous[j + 1], tube[j + 1], tube[j]);
    }
    previous = std::move(tube);
  }
  return mesh.take();
}

ShapeMesh ramp() {
  MeshBuilder mesh;
  const Vec3 bottomBack{0.0f, -0.5f, 0.5f};
  const Vec3 topBack{0.0f, 0.5f, 0.5f};
  const Vec3 bottomFront{0.0f, -0.5f, -0.5f};
  const Vec3 half{0.5f, 0.0f, 0.0f};
  mesh.face({0.0f, -0.5f, 0.0f}, -math::kUp, math::kForward * 0.5f, half);
  mesh.face({0.0f, 0.0f, 0.5f}, math::kForward, math::kUp * 0.5f, half);
  // The slope climbs from the bottom front edge to the top back one; vertex() brings its normal to
  // unit length.
  mesh.face({0.0f, 0.0f, 0.0f}, Vec3(0.0f, 1.0f, -1.0f), Vec3(0.0f, 0.5f, 0.5f), half);
  for (float side : {-1.0f, 1.0f}) {
    const Vec3 normal = math::kRight * side;
    const Vec3 offset = half * side;
    // Both ends name their corners in the same order, which suits one side only; triangle() swaps
    // it for the other.
    mesh.triangle(mesh.vertex(bottomFront + offset, normal),
                  mesh.vertex(bottomBack + offset, normal), mesh.vertex(topBack + offset, normal));
  }
  return mesh.take();
}

const Roundness& roundnessOf(int level) {
  return kRoundness[static_cast<size_t>(std::clamp(level, 0, kDetailLevels - 1))];
}

}  // namespace

// These are the shapes whose builders read a Roundness; the list has to agree with the cases of
// widestStep() and buildShapeMesh().
bool hasDetailLevels(Shape shape) {
  return shape == Shape::Cylinder || shape == Shape::Sphere || shape == Shape::Capsule ||
         shape == Shape::Torus;
}

float widestStep(Shape shape, int level) {
  const Roundness& round = roundnessOf(level);
  const float around = glm::two_pi<float>() / static_cast<float>(round.segments);
  const float dome = glm::half_pi<float>() / static_cast<float>(round.domeRings);
  switch (shape) {
    case Shape::Cylinder:
      return around;
    case Shape::Sphere:
    case Shape::Capsule:
      // At level 0 both are 15 degrees, 360 / 24 around and 90 / 6 up the dome; the coarser one
      // counts should the table make them differ.
      return std::max(around, dome);
    case Shape::Torus:
      return glm::two_pi<float>() / static_cast<float>(round.torusSegments);
    default:
      return 0.0f;
  }
}

ShapeMesh buildShapeMesh(Shape shape, int level) {
  const Roundness& round = roundnessOf(level);
  switch (shape) {
    case Shape::Box:
      return box();
    case Shape::Cylinder:
      return cylinder(round);
    case Shape::Sphere:
      return sphere(round);
    case Shape::Capsule:
      return capsule(round);
    case Shape::Plane:
      return plane();
    case Shape::Torus:
      return torus(round);
    case Shape::Ramp:
      return ramp();
  }
  return box();
}

}  // namespace bd::render
