/*
 * Lays out one city cell under a single group: everything stands at kerb height, and the fountain,
 * benches and walking routes are measured from the cell's centre. The meal stand and save icon
 * instead take their positions from the city data. The helpers only add objects to the scene;
 * buildSquare hands on the two trigger objects, the guard posts and the routes through the shared
 * places record. Helpers are given world positions even for children, so moving a prop means
 * changing the base it is computed from.
 */
#include <cmath>

#include "engine/nav/nav_mesh_source.h"
#include "engine/physics/collider.h"
#include "scenes/city/city_districts.h"
#include "scenes/city/city_parts.h"

// The square in the middle of the city: a paved plaza round a fountain, with the meal stand
// and the save point.
namespace bd::scenes::city {
namespace {

constexpr float kFountainRadius = 5.0f;
constexpr float kBenchRing = 13.0f;
// Between the basin's radius of 5 and the benches at 13, so this round passes inside the benches.
constexpr float kWalkRing = 9.0f;

float surface() {
  return kKerbHeight;
}

void fountain(GameObject& square, Vec3 centre) {
  constexpr float kBasin = 0.8f;
  const float d = kFountainRadius * 2.0f;
  GameObject& basin =
      decor(square, "Fountain", render::Shape::Cylinder, centre + Vec3(0.0f, kBasin * 0.5f, 0.0f),
            {d, kBasin, d}, {0.75f, 0.74f, 0.7f});
  // The box inside the round basin: walkers are kept out by the mesh, cut round the full box.
  auto& collider = basin.add<physics::BoxCollider>();
  // With d = 10 the sides are 8 long, so the faces stand 4 from the centre, inside the rim at 5.
  collider.size = {d * 0.8f, kBasin, d * 0.8f};
  // The cut is 10 by 10, with corners about 7.1 from the centre; kWalkRing's points at 9 must stay
  // outside it.
  basin.add<nav::NavMeshSource>().size = {d, kBasin, d};
  // Centred on the basin's top, so half its thickness shows above; 0.8 less across leaves a rim of
  // 0.4.
  decor(basin, "Water", render::Shape::Cylinder, centre + Vec3(0.0f, kBasin, 0.0f),
        {d - 0.8f, 0.05f, d - 0.8f}, {0.3f, 0.55f, 0.8f});
  decor(basin, "Column", render::Shape::Cylinder, centre + Vec3(0.0f, 2.0f, 0.0f),
        {0.8f, 3.0f, 0.8f}, {0.75f, 0.74f, 0.7f});
  decor(basin, "Bowl", render::Shape::Sphere, centre + Vec3(0.0f, 3.6f, 0.0f), {2.2f, 0.8f, 2.2f},
        {0.75f, 0.74f, 0.7f});
}

// A counter under a striped awning; the trigger round it is where one eats.
GameObject& mealStand(GameObject& square, Vec3 base) {
  // The trigger is placed by its middle, the counter by its foot: 1.5 up and 3 tall puts both on
  // the ground.
  GameObject& stand =
      boxTrigger(square, "MealStand", "Eat", base + Vec3(0.0f, 1.5f, 0.0f), {6.0f, 3.0f, 5.0f});
  solidBox(stand, "Counter", base, {4.0f, 1.1f, 1.6f}, {0.6f, 0.42f, 0.25f});
  for (float side : {-1.8f, 1.8f}) {
    decor(stand, "Post", render::Shape::Cylinder, base + Vec3(side, 1.3f, -0.6f),
          {0.12f, 2.6f, 0.12f}, Vec3(0.3f));
  }
  // Spans 2.6 to 2.8 above the base, resting on the posts' tops; the sign starts at 2.8.
  decor(stand, "Awning", render::Shape::Box, base + Vec3(0.0f, 2.7f, 0.0f), {4.6f, 0.2f, 2.8f},
        {0.85f, 0.2f, 0.18f}, "checker");
  decor(stand, "Sign", render::Shape::Box, base + Vec3(0.0f, 3.2f, -0.6f), {3.0f, 0.8f, 0.1f},
        {0.95f, 0.85f, 0.3f});
  return stand;
}

// A disk of the old kind, floating at chest height.
GameObject& saveIcon(GameObject& square, Vec3 base) {
  const Vec3 at = base + Vec3(0.0f, 1.6f, 0.0f);
  GameObject& icon = sphereTrigger(square, "SaveIcon", "SaveIcon", at, 1.5f);
  decor(icon, "Disk", render::Shape::Box, at, {1.4f, 1.4f, 0.15f}, {0.15f, 0.3f, 0.75f});
  // Deeper than the disk, 0.18 against 0.15, so it stands out on both faces, as the label does.
  decor(icon, "Shutter", render::Shape::Box, at + Vec3(0.0f, 0.4f, 0.0f), {0.7f, 0.5f, 0.18f},
        Vec3(0.8f));
  decor(icon, "Label", render::Shape::Box, at + Vec3(0.0f, -0.3f, 0.0f), {1.0f, 0.6f, 0.18f},
        Vec3(0.95f));
  return icon;
}

void benches(GameObject& square, Vec3 centre) {
  for (int k = 0; k < 6; ++k) {
    // Gives 30, 90 and so on to 330 degrees, leaving the way along z through the centre open.
    const float turn = 60.0f * static_cast<float>(k) + 30.0f;
    const float rad = glm::radians(turn);
    const Vec3 at = centre + Vec3(std::sin(rad), 0.0f, std::cos(rad)) * kBenchRing;
    GameObject& bench = solidBox(square, "Bench", at, {2.0f, 0.5f, 0.6f}, {0.5f, 0.35f, 0.2f});
    bench.setRotation(math::angleAxis(turn + 90.0f, math::kUp));
  }
}

}  // namespace

void buildSquare(GameObject& root, const CityData& data, CityPlaces& places) {
  GameObject& square = group(root.scene(), "Square", &root);
  const Area cell = cellArea(2, 2);
  const Area plaza = cell.inset(kPavementWidth);
  const Vec3 centre = cell.centre(surface());
  marking(square, "Plaza", plaza, surface() + 0.01f, {0.8f, 0.76f, 0.68f}, "checker");
  fountain(square, centre);
  benches(square, centre);
  places.mealStand = &mealStand(square, data.mealStand);
  places.saveIcon = &saveIcon(square, data.saveIcon);

  const Area planters = plaza.inset(8.0f);
  const Area guards = plaza.inset(4.0f);
  const float y = surface();
  // The first entry names the pair type, which the loop cannot deduce from bare braces.
  for (const auto& [x, z] : {std::pair{planters.x0, planters.z0},
                             {planters.x1, planters.z0},
                             {planters.x0, planters.z1},
                             {planters.x1, planters.z1}}) {
    tree(square, {x, y, z}, 7.0f);
  }
  for (const auto& [x, z] : {std::pair{guards.x0, guards.z0},
                             {guards.x1, guards.z0},
                             {guards.x0, guards.z1},
                             {guards.x1, guards.z1}}) {
    places.guardPosts.push_back({x, y, z});
  }

  const float r = kWalkRing;
  const Vec3 c = centre;
  addPatrol(square, places,
            {c + Vec3(0, 0, -r), c + Vec3(r, 0, 0), c + Vec3(0, 0, r), c + Vec3(-r, 0, 0)});
  // Runs midway between the guard posts, 4 in from the plaza's edge, and the trees, 8 in.
  const Area round = plaza.inset(6.0f);
  addPatrol(square, places,
            {{round.x0, y, round.z0},
             {round.x1, y, round.z0},
             {round.x1, y, round.z1},
             {round.x0, y, round.z1}});
  addStroll(square, places,
            {{plaza.x0 + 2.0f, y, c.z}, c + Vec3(-r, 0, r), {c.x, y, plaza.z1 - 2.0f}});
  // The stroll above turned half round the centre.
  addStroll(square, places,
            {{plaza.x1 - 2.0f, y, c.z}, c + Vec3(r, 0, -r), {c.x, y, plaza.z0 + 2.0f}});
}

}  // namespace bd::scenes::city
