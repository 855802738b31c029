#include <string>

#include "engine/nav/nav_mesh_source.h"
#include "engine/physics/collider.h"
#include "scenes/city/city_districts.h"
#include "scenes/city/city_parts.h"

// The ground, the inner streets and their pavements. The ring road is built on its own.
namespace bd::scenes::city {
namespace {

constexpr Vec3 kStreetAsphalt{0.32f, 0.32f, 0.34f};
constexpr Vec3 kStreetLaneMark{0.92f, 0.92f, 0.85f};
constexpr Vec3 kPavement{0.68f, 0.66f, 0.62f};
// Crossing roads lie at slightly different heights so that their overlaps never flicker.
constexpr float kAcrossLift = 0.02f;
constexpr float kAlongLift = 0.015f;
constexpr float kMarkLift = 0.03f;
constexpr float kMarkWidth = 0.25f;

float line(int index) {
  return kLines[static_cast<size_t>(index)];
}

void acrossStreet(GameObject& streets, int j) {
  const float z = line(j);
  roadSurface(streets, "StreetZ" + std::to_string(j), acrossStreetArea(j), kAcrossLift,
              kStreetAsphalt, "asphalt");
  for (int i = 0; i < kCells; ++i) {
    const float x0 = line(i) + roadHalfWidth(i);
    const float x1 = line(i + 1) - roadHalfWidth(i + 1);
    marking(streets, "LaneMark", {x0, z - kMarkWidth * 0.5f, x1, z + kMarkWidth * 0.5f}, kMarkLift,
            kStreetLaneMark);
  }
}

void alongStreet(GameObject& streets, int i) {
  const float x = line(i);
  const int first = firstCrossing(i);
  const int last = kCells - 1;  // the street along the airfield
  roadSurface(streets, "StreetX" + std::to_string(i), alongStreetArea(i), kAlongLift,
              kStreetAsphalt, "asphalt");
  for (int j = first; j < last; ++j) {
    const float z0 = line(j) + roadHalfWidth(j);
    const float z1 = line(j + 1) - roadHalfWidth(j + 1);
    marking(streets, "LaneMark", {x - kMarkWidth * 0.5f, z0, x + kMarkWidth * 0.5f, z1}, kMarkLift,
            kStreetLaneMark);
  }
}

// Lights at the corners of a pavement, at its back by the buildings' line: clear of the walkers'
// way along its middle, and of a car that runs wide over the kerb, which a pole at the kerb would
// stop dead, or catch against the wall behind it.
void cornerLights(GameObject& streets, const Area& pavement) {
  const Area at = pavement.inset(kStreetLightSetback);
  for (Vec3 corner : {Vec3(at.x0, 0.0f, at.z0), Vec3(at.x1, 0.0f, at.z0), Vec3(at.x0, 0.0f, at.z1),
                      Vec3(at.x1, 0.0f, at.z1)}) {
    corner.y = kKerbHeight;
    streetLight(streets, corner);
  }
}

void pavements(GameObject& streets) {
  for (int i = 0; i < kCells; ++i) {
    for (int j = 0; j < kCells - 1; ++j) {
      if (cellUse(i, j) == CellUse::RaisedArea) {
        continue;
      }
      const Area cell = cellArea(i, j);
      slab(streets, "Pavement", cell, kKerbHeight, kPavement);
      cornerLights(streets, cell);
    }
  }
  slab(streets, "Pavement", raisedArea(), kKerbHeight, kPavement);
  cornerLights(streets, raisedArea());
}

}  // namespace

void buildGround(GameObject& root) {
  constexpr float kBeyond = 2400.0f;
  constexpr float kWalkedMargin = 30.0f;  // the mesh reaches a little past the ring road
  GameObject& ground = decor(root, "Ground", render::Shape::Plane, {250.0f, 0.0f, 250.0f},
                             {kBeyond, 1.0f, kBeyond}, {0.36f, 0.45f, 0.26f}, "grass");
  // Two triangles rather than a box: rays against a convex shape this wide (the wheels' among
  // them) come out bumpy, against triangles they are exact.
  const float h = kBeyond * 0.5f;
  auto& collider = ground.add<physics::MeshCollider>();
  collider.vertices = {{-h, 0.0f, -h}, {-h, 0.0f, h}, {h, 0.0f, h}, {h, 0.0f, -h}};
  collider.indices = {0, 1, 2, 0, 2, 3};
  auto& walked = ground.add<nav::NavMeshSource>();
  walked.size = {kCitySize + 2.0f * kWalkedMargin, 1.0f, kCitySize + 2.0f * kWalkedMargin};
  walked.centre = {0.0f, -0.5f, 0.0f};
  marking(ground, "CityGround", {0.0f, 0.0f, kCitySize, kCitySize}, 0.005f, {0.42f, 0.52f, 0.3f},
          "grass");
}

void buildStreets(GameObject& root) {
  GameObject& streets = group(root.scene(), "Streets", &root);
  for (int j = 1; j < kCells; ++j) {
    acrossStreet(streets, j);
  }
  for (int i = 1; i < kCells; ++i) {
    alongStreet(streets, i);
  }
  pavements(streets);
}

}  // namespace bd::scenes::city
