/*
 * Builds the park in one cell of the city grid and adds its guard post, patrols and strolls to the
 * shared CityPlaces. buildPark takes the lawn as the cell less its pavement, and works out the
 * paths, hedge, gate, quarters and routes from the lawn and its middle. The helpers take finished
 * world positions and hang what they make under the park's group. Routes and scenery are worked
 * out from the same areas, so moving a tree or an opening can block a route.
 */
#include <utility>

#include "engine/nav/nav_mesh_source.h"
#include "engine/physics/collider.h"
#include "scenes/city/city_districts.h"
#include "scenes/city/city_parts.h"

// The park north of the square: a lawn inside a hedge, crossed by two paths that meet in the
// middle, trees in its quarters and a pond in the north-east one. The gate faces the square.
namespace bd::scenes::city {
namespace {

constexpr float kPathWidth = 4.0f;
constexpr float kHedgeHeight = 1.0f;  // too high to step over, so the paths' ends are the ways in
constexpr float kHedgeThickness = 0.8f;
// Leaves a metre free on each side of the 4 m path. The hedge and the gate both use it, so the
// pillars stay at the edges of the gap.
constexpr float kOpening = 6.0f;
constexpr Vec3 kHedge{0.2f, 0.42f, 0.18f};
constexpr Vec3 kPath{0.78f, 0.68f, 0.5f};

float lawnTop() {
  return kKerbHeight;
}

// One side of the hedge from a to b (along x or along z), open in the middle for a path.
void hedgeSide(GameObject& park, Vec2 a, Vec2 b) {
  const Vec2 mid = (a + b) * 0.5f;
  const Vec2 along = glm::normalize(b - a);
  const float half = glm::distance(a, b) * 0.5f;
  // What is left of each half beside the opening. For a side 80 m long, half is 40 and piece is
  // 37, centred 21.5 m from the middle, so it covers 3 to 40 m. A side must be longer than
  // kOpening, or nothing is left to build.
  const float piece = half - kOpening * 0.5f;
  for (float side : {-1.0f, 1.0f}) {
    const Vec2 at = mid + along * side * (kOpening * 0.5f + piece * 0.5f);
    // The boxes are not turned, so the length goes on whichever axis the side follows; a slanting
    // side would not fit.
    const Vec3 size = along.x != 0.0f ? Vec3(piece, kHedgeHeight, kHedgeThickness)
                                      : Vec3(kHedgeThickness, kHedgeHeight, piece);
    solidBox(park, "Hedge", {at.x, lawnTop(), at.y}, size, kHedge, "grass");
  }
}

void pond(GameObject& park, Vec3 centre, float radius) {
  constexpr float kRim = 0.6f;
  const float d = radius * 2.0f;
  GameObject& rim = decor(park, "Pond", render::Shape::Cylinder,
                          centre + Vec3(0.0f, kRim * 0.5f, 0.0f), {d, kRim, d}, Vec3(0.62f));
  // For the 15 m pond this is a 12 m square: its sides lie 1.5 m inside the round rim and its
  // corners about 1 m outside. The navigation source below takes the full 15 m square.
  rim.add<physics::BoxCollider>().size = {d * 0.8f, kRim, d * 0.8f};
  rim.add<nav::NavMeshSource>().size = {d, kRim, d};
  // Centred on the rim's flat top, so half its thickness shows above it, and a metre narrower,
  // which leaves half a metre of rim all round.
  decor(rim, "Water", render::Shape::Cylinder, centre + Vec3(0.0f, kRim, 0.0f),
        {d - 1.0f, 0.05f, d - 1.0f}, {0.2f, 0.45f, 0.65f});
}

void gate(GameObject& park, Vec3 at) {
  for (float side : {-1.0f, 1.0f}) {
    // The pillars are centred 3.5 m out and 1 m wide, so their inner faces stand at 3 m, flush
    // with the hedge's opening. The arch's underside is at 3.2 m, right on their tops.
    solidBox(park, "GatePillar", at + Vec3(side * (kOpening * 0.5f + 0.5f), 0.0f, 0.0f),
             {1.0f, 3.2f, 1.0f}, {0.55f, 0.5f, 0.45f}, "brick");
  }
  decor(park, "GateArch", render::Shape::Box, at + Vec3(0.0f, 3.5f, 0.0f),
        {kOpening + 2.0f, 0.6f, 1.0f}, {0.55f, 0.5f, 0.45f}, "brick");
}

// Four trees at the corners of a quarter and one in its middle, the pond's quarter aside.
void quarterTrees(GameObject& park, const Area& quarter, bool middle) {
  const Area corners = quarter.inset(6.0f);
  for (const auto& [x, z] : {std::pair{corners.x0, corners.z0},
                             {corners.x1, corners.z0},
                             {corners.x0, corners.z1},
                             {corners.x1, corners.z1}}) {
    tree(park, {x, lawnTop(), z}, 8.0f);
  }
  if (middle) {
    tree(park, quarter.centre(lawnTop()), 10.0f);
  }
}

// A round of four points, each 8 m from the centre, which keeps the walkers clear of the tree in
// the quarter's middle.
void diamondPatrol(GameObject& park, CityPlaces& places, Vec3 c) {
  constexpr float r = 8.0f;
  addPatrol(park, places,
            {c + Vec3(-r, 0.0f, 0.0f), c + Vec3(0.0f, 0.0f, r), c + Vec3(r, 0.0f, 0.0f),
             c + Vec3(0.0f, 0.0f, -r)});
}

}  // namespace

void buildPark(GameObject& root, CityPlaces& places) {
  GameObject& park = group(root.scene(), "Park", &root);
  const Area cell = cellArea(2, 3);
  const Area lawn = cell.inset(kPavementWidth);
  const Vec3 mid = lawn.centre(lawnTop());
  const float y = lawnTop();
  // The lawn lies a centimetre above the ground and the paths a centimetre above the lawn, so the
  // flat surfaces do not flicker through each other.
  marking(park, "Lawn", lawn, y + 0.01f, {0.3f, 0.55f, 0.25f}, "grass");
  const float p = kPathWidth * 0.5f;
  marking(park, "PathNorthSouth", {mid.x - p, lawn.z0, mid.x + p, lawn.z1}, y + 0.02f, kPath);
  marking(park, "PathWestEast", {lawn.x0, mid.z - p, lawn.x1, mid.z + p}, y + 0.02f, kPath);

  // Half a thickness in from the edge puts the hedge's outer face on the lawn's edge. The west and
  // east sides also start and end a full thickness in, so they meet the other two at the corners
  // without overlapping.
  const float t = kHedgeThickness * 0.5f;
  hedgeSide(park, {lawn.x0, lawn.z0 + t}, {lawn.x1, lawn.z0 + t});
  hedgeSide(park, {lawn.x0, lawn.z1 - t}, {lawn.x1, lawn.z1 - t});
  hedgeSide(park, {lawn.x0 + t, lawn.z0 + kHedgeThickness},
            {lawn.x0 + t, lawn.z1 - kHedgeThickness});
  hedgeSide(park, {lawn.x1 - t, lawn.z0 + kHedgeThickness},
            {lawn.x1 - t, lawn.z1 - kHedgeThickness});
  gate(park, {mid.x, y, lawn.z0 + t});

  const Area southWest{lawn.x0, lawn.z0, mid.x - p, mid.z - p};
  const Area southEast{mid.x + p, lawn.z0, lawn.x1, mid.z - p};
  const Area northWest{lawn.x0, mid.z + p, mid.x - p, lawn.z1};
  const Area northEast{mid.x + p, mid.z + p, lawn.x1, lawn.z1};
  quarterTrees(park, southWest, true);
  quarterTrees(park, southEast, true);
  // No tree in the middle here, because the second stroll below ends at that very point.
  quarterTrees(park, northWest, false);
  pond(park, northEast.centre(y), 7.5f);

  // On the pavement outside the hedge, 7 m east of the gate's middle and so 3 m past its pillar.
  places.guardPosts.push_back({mid.x + 7.0f, y, cell.z0 + kPavementWidth * 0.5f});
  // Three metres in from the lawn's edge, so the patrols along the paths turn back inside the
  // hedge.
  const Area ends = lawn.inset(3.0f);
  addPatrol(park, places, {{mid.x, y, ends.z0}, mid, {mid.x, y, ends.z1}});
  addPatrol(park, places, {{ends.x0, y, mid.z}, mid, {ends.x1, y, mid.z}});
  diamondPatrol(park, places, southWest.centre(y));
  diamondPatrol(park, places, southEast.centre(y));
  addStroll(park, places,
            {{mid.x, y, cell.z0 + 1.5f}, {mid.x, y, mid.z - 10.0f}, {ends.x0, y, mid.z}});
  addStroll(park, places, {{ends.x1, y, mid.z}, {mid.x + 10.0f, y, mid.z}, northWest.centre(y)});
}

}  // namespace bd::scenes::city
