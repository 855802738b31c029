#include <cmath>
#include <string>

#include "engine/nav/nav_mesh_source.h"
#include "engine/physics/collider.h"
#include "scenes/city/city_districts.h"
#include "scenes/city/city_parts.h"
#include "scenes/city/jet_pack_mission.h"
#include "scenes/models.h"

// The airfield along the north edge: a runway, an apron with the hangar, the control tower,
// the plane, the jetpack, and the cups and rings of the flying missions in the air.
namespace bd::scenes::city {
namespace {

constexpr Vec3 kConcrete{0.7f, 0.7f, 0.68f};
constexpr Vec3 kWhite{0.95f, 0.95f, 0.95f};
constexpr Area kRunway{60.0f, 440.0f, 440.0f, 468.0f};
constexpr Area kApron{60.0f, 390.0f, 220.0f, 438.0f};

// A part placed relative to its parent, which may be turned.
GameObject& part(GameObject& parent, std::string name, render::Shape shape, Vec3 local, Vec3 size,
                 Vec3 colour, std::string material = {}) {
  GameObject& piece = parent.scene().create(std::move(name), &parent);
  piece.setLocalPosition(local);
  addShape(piece, shape, size, colour, std::move(material));
  return piece;
}

void runway(GameObject& field) {
  marking(field, "Runway", kRunway, 0.02f, {0.25f, 0.25f, 0.27f}, "asphalt");
  marking(field, "Apron", kApron, 0.015f, kConcrete);
  const float mid = kRunway.centre().z;
  for (float x = kRunway.x0 + 25.0f; x < kRunway.x1 - 25.0f; x += 20.0f) {
    marking(field, "RunwayMark", {x, mid - 0.4f, x + 10.0f, mid + 0.4f}, 0.03f, kWhite);
  }
  for (float z = kRunway.z0 + 3.0f; z < kRunway.z1 - 2.0f; z += 4.0f) {
    marking(field, "Threshold", {kRunway.x0 + 2.0f, z, kRunway.x0 + 16.0f, z + 1.5f}, 0.03f,
            kWhite);
    marking(field, "Threshold", {kRunway.x1 - 16.0f, z, kRunway.x1 - 2.0f, z + 1.5f}, 0.03f,
            kWhite);
  }
}

void hangar(GameObject& field) {
  const Vec3 base{100.0f, 0.0f, 412.0f};
  const Vec3 size{40.0f, 12.0f, 26.0f};
  GameObject& shed = solidBox(field, "Hangar", base, size, {0.55f, 0.6f, 0.58f});
  GameObject& roof =
      decor(shed, "HangarRoof", render::Shape::Cylinder, base + Vec3(0.0f, size.y, 0.0f),
            {size.y, size.x, size.z}, {0.5f, 0.55f, 0.53f});
  roof.setRotation(math::angleAxis(90.0f, math::kForward));
  decor(shed, "HangarDoor", render::Shape::Box, base + Vec3(0.0f, 5.0f, size.z * 0.5f + 0.05f),
        {30.0f, 10.0f, 0.1f}, {0.3f, 0.32f, 0.34f});
}

void tower(GameObject& field) {
  const Vec3 base{430.0f, 0.0f, 405.0f};
  constexpr float kShaft = 20.0f;
  GameObject& shaft =
      decor(field, "TowerShaft", render::Shape::Cylinder, base + Vec3(0.0f, kShaft * 0.5f, 0.0f),
            {5.0f, kShaft, 5.0f}, {0.85f, 0.83f, 0.78f});
  shaft.add<physics::BoxCollider>().size = {4.0f, kShaft, 4.0f};
  shaft.add<nav::NavMeshSource>().size = {5.0f, kShaft, 5.0f};
  solidBox(shaft, "TowerCabin", base + Vec3(0.0f, kShaft, 0.0f), {9.0f, 4.0f, 9.0f},
           {0.35f, 0.5f, 0.6f}, "windows");
  decor(shaft, "TowerRoof", render::Shape::Box, base + Vec3(0.0f, kShaft + 4.25f, 0.0f),
        {10.0f, 0.5f, 10.0f}, Vec3(0.4f));
}

// The plane stands at the west end of the runway, nose to the east.
void plane(GameObject& field) {
  GameObject& ucak = field.scene().create("Plane", &field);
  ucak.setTag("Ucak");
  ucak.setPosition({kRunway.x0 + 40.0f, 0.0f, kRunway.centre().z});
  ucak.setRotation(math::angleAxis(90.0f, math::kUp));
  auto& body = ucak.add<physics::BoxCollider>();
  body.size = {2.2f, 2.2f, 12.0f};
  body.centre = {0.0f, 2.0f, 0.0f};
  const Vec3 paint{0.9f, 0.9f, 0.92f};
  part(ucak, "Fuselage", render::Shape::Box, {0.0f, 2.0f, 0.0f}, {2.2f, 2.2f, 12.0f}, paint,
       "paint");
  part(ucak, "Wings", render::Shape::Box, {0.0f, 2.0f, 0.8f}, {14.0f, 0.3f, 2.6f},
       {0.85f, 0.2f, 0.2f}, "paint");
  part(ucak, "Tailplane", render::Shape::Box, {0.0f, 2.5f, -5.4f}, {5.0f, 0.2f, 1.5f},
       {0.85f, 0.2f, 0.2f}, "paint");
  part(ucak, "Fin", render::Shape::Box, {0.0f, 3.8f, -5.4f}, {0.2f, 2.4f, 1.8f},
       {0.85f, 0.2f, 0.2f}, "paint");
  part(ucak, "Cockpit", render::Shape::Box, {0.0f, 3.3f, 2.0f}, {1.6f, 0.8f, 2.4f},
       {0.2f, 0.3f, 0.4f}, "glass");
  part(ucak, "Propeller", render::Shape::Box, {0.0f, 2.0f, 6.1f}, {0.3f, 2.8f, 0.1f}, Vec3(0.15f));
  for (const Vec3& wheel :
       {Vec3(-1.6f, 0.4f, 1.0f), Vec3(1.6f, 0.4f, 1.0f), Vec3(0.0f, 0.4f, 5.0f)}) {
    GameObject& tyre = part(ucak, "PlaneWheel", render::Shape::Cylinder, wheel, {0.8f, 0.3f, 0.8f},
                            Vec3(0.08f), "tyre");
    tyre.setLocalRotation(math::angleAxis(90.0f, math::kForward));
  }
}

// The plane's course: rings high over the city on a wide oval, each facing along it.
void rings(GameObject& field) {
  constexpr int kRings = 8;
  const Vec3 middle{250.0f, 0.0f, 300.0f};
  for (int k = 0; k < kRings; ++k) {
    const float turn = 360.0f * static_cast<float>(k) / kRings;
    const float rad = glm::radians(turn);
    const Vec3 at = middle + Vec3(170.0f * std::sin(rad), 75.0f + 8.0f * std::sin(2.0f * rad),
                                  140.0f * std::cos(rad));
    GameObject& ring = decor(field, "Halka" + std::to_string(k), render::Shape::Torus, at,
                             Vec3(12.0f), {0.95f, 0.35f, 0.1f}, "paint");
    ring.setRotation(math::angleAxis(turn + 90.0f, math::kUp));
  }
}

}  // namespace

void buildAirfield(GameObject& root, CityPlaces& places) {
  GameObject& field = group(root.scene(), "Airfield", &root);
  runway(field);
  hangar(field);
  tower(field);
  plane(field);
  buildJetPack(field);
  buildJetPackCups(field);
  rings(field);
  places.guardPosts.push_back({150.0f, 0.0f, 428.0f});
  places.guardPosts.push_back({424.0f, 0.0f, 416.0f});
  addPatrol(field, places,
            {{70.0f, 0.0f, 432.0f},
             {210.0f, 0.0f, 432.0f},
             {210.0f, 0.0f, 395.0f},
             {135.0f, 0.0f, 395.0f}});
  addStroll(field, places,
            {{240.0f, 0.0f, 392.0f}, {330.0f, 0.0f, 420.0f}, {410.0f, 0.0f, 392.0f}});
}

}  // namespace bd::scenes::city
