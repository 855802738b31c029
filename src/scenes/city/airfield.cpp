/*
 * Builds the fixed scenery from constants, then calls the builders of the flying missions, which
 * take their spots from the city's data. Everything hangs under one group, while guard posts and
 * walking routes are also noted in `places` for the townsfolk to use later. The hangar, tower,
 * posts and routes have plain world coordinates that are not derived from the runway or apron, so
 * moving either area means moving them by hand.
 */
#include <cmath>
#include <string>

#include "engine/nav/nav_mesh_source.h"
#include "engine/physics/collider.h"
#include "scenes/city/city_districts.h"
#include "scenes/city/city_parts.h"
#include "scenes/city/jet_pack_mission.h"
#include "scenes/city/plane_mission.h"
#include "scenes/models.h"

// The airfield along the north edge: a runway, an apron with the hangar, the control tower,
// the plane, the jetpack, and the cups and rings of the flying missions in the air.
namespace bd::scenes::city {
namespace {

constexpr Vec3 kConcrete{0.7f, 0.7f, 0.68f};
constexpr Vec3 kWhite{0.95f, 0.95f, 0.95f};
// Areas are given as x0, z0, x1, z1 in metres: the runway is 380 long in x and 28 deep in z, and a
// strip 2 wide parts it from the apron, which ends at z 438.
constexpr Area kRunway{60.0f, 440.0f, 440.0f, 468.0f};
constexpr Area kApron{60.0f, 390.0f, 220.0f, 438.0f};

void runway(GameObject& field) {
  marking(field, "Runway", kRunway, 0.02f, {0.25f, 0.25f, 0.27f}, "asphalt");
  marking(field, "Apron", kApron, 0.015f, kConcrete);
  const float mid = kRunway.centre().z;
  // Dashes 10 long with gaps of 10, kept 25 from either end: the first starts at x 85 and the last
  // at 405, ending at 415. They lie at 0.03, above the asphalt at 0.02, as surfaces at one height
  // would flicker.
  for (float x = kRunway.x0 + 25.0f; x < kRunway.x1 - 25.0f; x += 20.0f) {
    marking(field, "RunwayMark", {x, mid - 0.4f, x + 10.0f, mid + 0.4f}, 0.03f, kWhite);
  }
  // Six stripes at each end, from z 443 to 463 in steps of 4. The last ends at 464.5, inside the
  // runway's edge at 468.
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
  // Lays the upright cylinder on its side along x, which is why its scale above has the hangar's
  // height and width swapped. Its axis lies at the top of the walls, so the lower half is hidden
  // in the shed and the upper half shows as an arch 6 high.
  roof.setRotation(math::angleAxis(90.0f, math::kForward));
  // The wall's face is at z 425 and the door is 0.1 thick, so a centre at 425.05 sets its back
  // flush with the wall and the rest in front.
  decor(shed, "HangarDoor", render::Shape::Box, base + Vec3(0.0f, 5.0f, size.z * 0.5f + 0.05f),
        {30.0f, 10.0f, 0.1f}, {0.3f, 0.32f, 0.34f});
}

void tower(GameObject& field) {
  const Vec3 base{430.0f, 0.0f, 405.0f};
  constexpr float kShaft = 20.0f;
  GameObject& shaft =
      decor(field, "TowerShaft", render::Shape::Cylinder, base + Vec3(0.0f, kShaft * 0.5f, 0.0f),
            {5.0f, kShaft, 5.0f}, {0.85f, 0.83f, 0.78f});
  // A box stands in for the round shaft: its sides lie 0.5 inside the surface, while its corners
  // reach about 0.33 beyond it. The navigation source on the next line takes the full width of 5.
  shaft.add<physics::BoxCollider>().size = {4.0f, kShaft, 4.0f};
  shaft.add<nav::NavMeshSource>().size = {5.0f, kShaft, 5.0f};
  solidBox(shaft, "TowerCabin", base + Vec3(0.0f, kShaft, 0.0f), {9.0f, 4.0f, 9.0f},
           {0.35f, 0.5f, 0.6f}, "windows");
  // The cabin runs from 20 to 24 above the ground, so a slab 0.5 thick centred at 24.25 rests
  // exactly on it.
  decor(shaft, "TowerRoof", render::Shape::Box, base + Vec3(0.0f, kShaft + 4.25f, 0.0f),
        {10.0f, 0.5f, 10.0f}, Vec3(0.4f));
}

}  // namespace

void buildAirfield(GameObject& root, const CityData& data, CityPlaces& places) {
  GameObject& field = group(root.scene(), "Airfield", &root);
  runway(field);
  hangar(field);
  tower(field);
  buildPlane(field, data, places);
  buildJetPack(field, data, places.jetPack);
  buildJetPackCups(field, data, places.jetPack);
  buildRings(field, data, places);
  places.guardPosts.push_back({150.0f, 0.0f, 428.0f});
  places.guardPosts.push_back({424.0f, 0.0f, 416.0f});
  // All four points lie on the apron; the last stops at x 135, 15 clear of the hangar's east wall
  // at 120.
  addPatrol(field, places,
            {{70.0f, 0.0f, 432.0f},
             {210.0f, 0.0f, 432.0f},
             {210.0f, 0.0f, 395.0f},
             {135.0f, 0.0f, 395.0f}});
  addStroll(field, places,
            {{240.0f, 0.0f, 392.0f}, {330.0f, 0.0f, 420.0f}, {410.0f, 0.0f, 392.0f}});
}

}  // namespace bd::scenes::city
