/*
 * Makes the pieces the districts are put together from, in layers: decor gives an object its place
 * and its look, the solid pieces add a collider, and those that the navigation mesh must know of
 * add a source for it on top. The off-mesh versions stop after the collider, and the full versions
 * call them and go on from there. Triggers and place marks have no look at all. Picture, collider
 * and mesh source take their measurements from the same size, so a change of shape must reach all
 * three.
 */
#include "scenes/city/city_parts.h"

#include <array>

#include "engine/nav/nav_area_volume.h"
#include "engine/nav/nav_mesh_source.h"
#include "engine/physics/collider.h"
#include "scenes/city/city_layers.h"
#include "scenes/city/city_nav_areas.h"
#include "scenes/models.h"

namespace bd::scenes::city {
namespace {

Quat heading(float degrees) {
  return math::angleAxis(degrees, math::kUp);
}

// The corners of the unit wedge that Shape::Ramp draws, scaled: the low edge at -z, the high
// edge at +z on top of the back wall.
std::array<Vec3, 6> wedgeCorners(Vec3 size) {
  // The order matters, as kWedgeTriangles refers to the corners by index: 0 and 1 are the low
  // edge, 2 and 3 the high edge, 4 and 5 the foot of the back wall. For size (4, 2, 6), corner 0
  // is (-2, -1, -3) and corner 3 is (2, 1, 3).
  const Vec3 h = size * 0.5f;
  return {{{-h.x, -h.y, -h.z},
           {h.x, -h.y, -h.z},
           {-h.x, h.y, h.z},
           {h.x, h.y, h.z},
           {-h.x, -h.y, h.z},
           {h.x, -h.y, h.z}}};
}

// The slope runs clockwise seen from above, so the navigation mesh takes it as walkable; the
// bottom faces down.
constexpr std::array<int, 24> kWedgeTriangles = {
    0, 2, 3, 0, 3, 1,  // slope
    4, 5, 3, 4, 3, 2,  // back wall
    0, 4, 2, 1, 3, 5,  // sides
    0, 1, 5, 0, 5, 4,  // bottom
};

void addBoxSolid(GameObject& object, Vec3 size) {
  object.add<physics::BoxCollider>().size = size;
  object.add<nav::NavMeshSource>().size = size;
}

}  // namespace

GameObject& group(Scene& scene, std::string name, GameObject* parent) {
  return scene.create(std::move(name), parent);
}

GameObject& decor(GameObject& parent, std::string name, render::Shape shape, Vec3 centre, Vec3 size,
                  Vec3 colour, std::string material) {
  GameObject& object = parent.scene().create(std::move(name), &parent);
  // World space: a child hung under a moved parent still lands on centre, which lets tree and
  // streetLight measure crown and lamp from the same base as the stem.
  object.setPosition(centre);
  addShape(object, shape, size, colour, std::move(material));
  return object;
}

GameObject& part(GameObject& parent, std::string name, render::Shape shape, Vec3 local, Vec3 size,
                 Vec3 colour, std::string material) {
  GameObject& piece = parent.scene().create(std::move(name), &parent);
  // Local space, so the piece takes on its parent's position and turn.
  piece.setLocalPosition(local);
  addShape(piece, shape, size, colour, std::move(material));
  return piece;
}

GameObject& marking(GameObject& parent, std::string name, const Area& area, float lift, Vec3 colour,
                    std::string material) {
  return decor(parent, std::move(name), render::Shape::Plane, area.centre(lift),
               {area.width(), 1.0f, area.depth()}, colour, std::move(material));
}

GameObject& roadSurface(GameObject& parent, std::string name, const Area& area, float lift,
                        Vec3 colour, std::string material, int navArea) {
  GameObject& road = marking(parent, std::move(name), area, lift, colour, std::move(material));
  // A metre high about the road's face: the ground under it, not the kerbs beside it.
  auto& volume = road.add<nav::NavAreaVolume>();
  volume.size = {area.width(), 1.0f, area.depth()};
  volume.area = navArea;
  return road;
}

GameObject& solidBoxOffMesh(GameObject& parent, std::string name, Vec3 base, Vec3 size, Vec3 colour,
                            std::string material) {
  // base is the middle of the bottom face while decor wants the centre, hence half the height: a
  // box 6 high on y = 0 is centred at y = 3.
  GameObject& box =
      decor(parent, std::move(name), render::Shape::Box, base + Vec3(0.0f, size.y * 0.5f, 0.0f),
            size, colour, std::move(material));
  box.add<physics::BoxCollider>().size = size;
  return box;
}

GameObject& solidBox(GameObject& parent, std::string name, Vec3 base, Vec3 size, Vec3 colour,
                     std::string material) {
  GameObject& box =
      solidBoxOffMesh(parent, std::move(name), base, size, colour, std::move(material));
  box.add<nav::NavMeshSource>().size = size;
  return box;
}

GameObject& slab(GameObject& parent, std::string name, const Area& area, float top, Vec3 colour,
                 std::string material) {
  // The area's centre is taken at height 0, so the thickness equals top: a top of 0.12 gives a
  // slab 0.12 thick, centred at 0.06.
  return solidBox(parent, std::move(name), area.centre(), {area.width(), top, area.depth()}, colour,
                  std::move(material));
}

GameObject& rampOffMesh(GameObject& parent, std::string name, Vec3 foot, float headingDegrees,
                        Vec3 size, Vec3 colour, std::string material) {
  const Quat turn = heading(headingDegrees);
  // The step from foot to centre is turned first, so the low edge stays at foot whatever the
  // heading. With foot (10, 0, 0), heading 90 and size (12, 6, 30), the offset (0, 3, 15) becomes
  // (15, 3, 0) and the centre (25, 3, 0).
  const Vec3 centre = foot + turn * Vec3(0.0f, size.y * 0.5f, size.z * 0.5f);
  GameObject& wedge = decor(parent, std::move(name), render::Shape::Ramp, centre, size, colour,
                            std::move(material));
  wedge.setRotation(turn);
  // Left unturned, because the corners are relative to the object, whose own rotation already
  // turns them.
  const std::array<Vec3, 6> corners = wedgeCorners(size);
  auto& collider = wedge.add<physics::MeshCollider>();
  collider.vertices.assign(corners.begin(), corners.end());
  collider.indices.assign(kWedgeTriangles.begin(), kWedgeTriangles.end());
  return wedge;
}

GameObject& ramp(GameObject& parent, std::string name, Vec3 foot, float headingDegrees, Vec3 size,
                 Vec3 colour, std::string material) {
  GameObject& wedge =
      rampOffMesh(parent, std::move(name), foot, headingDegrees, size, colour, std::move(material));
  // Worked out again from the same size, so the navigation mesh is given the same wedge as the
  // collider.
  const std::array<Vec3, 6> corners = wedgeCorners(size);
  auto& source = wedge.add<nav::NavMeshSource>();
  source.shape = nav::SourceShape::Triangles;
  source.points.assign(corners.begin(), corners.end());
  source.indices.assign(kWedgeTriangles.begin(), kWedgeTriangles.end());
  return wedge;
}

GameObject& boxTrigger(GameObject& parent, std::string name, std::string tag, Vec3 centre,
                       Vec3 size, float headingDegrees) {
  GameObject& zone = parent.scene().create(std::move(name), &parent);
  zone.setTag(std::move(tag));
  zone.setPosition(centre);
  zone.setRotation(heading(headingDegrees));
  auto& collider = zone.add<physics::BoxCollider>();
  collider.size = size;
  collider.isTrigger = true;
  collider.layer = kVolumeLayer;
  return zone;
}

GameObject& sphereTrigger(GameObject& parent, std::string name, std::string tag, Vec3 centre,
                          float radius) {
  GameObject& zone = parent.scene().create(std::move(name), &parent);
  zone.setTag(std::move(tag));
  zone.setPosition(centre);
  auto& collider = zone.add<physics::SphereCollider>();
  collider.radius = radius;
  collider.isTrigger = true;
  collider.layer = kVolumeLayer;
  return zone;
}

GameObject& placeMark(GameObject& parent, std::string name, Vec3 at) {
  GameObject& mark = parent.scene().create(std::move(name), &parent);
  mark.setPosition(at);
  return mark;
}

void tree(GameObject& parent, Vec3 base, float height) {
  // The crown overlaps the trunk, so no gap shows between them. A tree of height 10 has a trunk of
  // 4.5 and a crown 6 across centred at 6.6, which spans 3.6 to 9.6 and so ends just under the
  // height asked for.
  const float trunk = height * 0.45f;
  GameObject& stem =
      decor(parent, "Trunk", render::Shape::Cylinder, base + Vec3(0.0f, trunk * 0.5f, 0.0f),
            {0.5f, trunk, 0.5f}, {0.4f, 0.28f, 0.16f});
  addBoxSolid(stem, {0.5f, trunk, 0.5f});
  const float crown = height * 0.6f;
  decor(stem, "Crown", render::Shape::Sphere, base + Vec3(0.0f, trunk + crown * 0.35f, 0.0f),
        Vec3(crown), {0.22f, 0.5f, 0.2f}, "grass");
}

void streetLight(GameObject& parent, Vec3 base) {
  constexpr float kPole = 6.0f;
  GameObject& pole = decor(parent, "LightPole", render::Shape::Cylinder,
                           base + Vec3(0.0f, kPole * 0.5f, 0.0f), {0.2f, kPole, 0.2f}, Vec3(0.3f));
  addBoxSolid(pole, {0.2f, kPole, 0.2f});
  decor(pole, "Lamp", render::Shape::Sphere, base + Vec3(0.0f, kPole, 0.0f), Vec3(0.6f),
        {1.0f, 0.95f, 0.75f});
}

}  // namespace bd::scenes::city
