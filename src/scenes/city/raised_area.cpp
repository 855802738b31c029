#include <vector>

#include "scenes/city/city_districts.h"
#include "scenes/city/city_parts.h"

// The raised area: a plateau over two cells at the south edge, reached by two ramps that climb
// from the street on its north side through cuts in its own edge.
namespace bd::scenes::city {
namespace {

constexpr Vec3 kWall{0.62f, 0.58f, 0.52f};
constexpr Vec3 kDeck{0.72f, 0.72f, 0.7f};

// The strip at the north edge that the ramps climb through, and the solid rest of the plateau.
float rampStripStart() {
  return plateauArea().z1 - kRampLength;
}

void plateau(GameObject& raised) {
  const Area top = plateauArea();
  const float height = kRaisedHeight - kKerbHeight;
  const float strip = rampStripStart();
  slab(raised, "Plateau", {top.x0, top.z0, top.x1, strip}, kRaisedHeight, kWall, "brick");
  // Between and beside the ramps the edge is solid up to the top, so the ramps run in cuts.
  float from = top.x0;
  for (float rampX : kRampCentresX) {
    solidBox(raised, "PlateauEdge",
             {(from + rampX - kRampWidth * 0.5f) * 0.5f, kKerbHeight, (strip + top.z1) * 0.5f},
             {rampX - kRampWidth * 0.5f - from, height, kRampLength}, kWall, "brick");
    from = rampX + kRampWidth * 0.5f;
  }
  solidBox(raised, "PlateauEdge", {(from + top.x1) * 0.5f, kKerbHeight, (strip + top.z1) * 0.5f},
           {top.x1 - from, height, kRampLength}, kWall, "brick");
  marking(raised, "Deck", top, kRaisedHeight + 0.01f, kDeck, "checker");
  for (float rampX : kRampCentresX) {
    // The ramp starts at the pavement and climbs south, against +z.
    ramp(raised, "PlateauRamp", {rampX, kKerbHeight, top.z1}, 180.0f,
         {kRampWidth, height, kRampLength}, {0.5f, 0.5f, 0.52f}, "asphalt");
  }
}

void pavilions(GameObject& raised) {
  const float y = kRaisedHeight;
  solidBox(raised, "Pavilion", {330.0f, y, 45.0f}, {18.0f, 10.0f, 12.0f}, {0.8f, 0.76f, 0.9f},
           "windows");
  solidBox(raised, "Pavilion", {400.0f, y, 50.0f}, {20.0f, 14.0f, 14.0f}, {0.7f, 0.85f, 0.8f},
           "windows");
  solidBox(raised, "Pavilion", {455.0f, y, 42.0f}, {12.0f, 8.0f, 10.0f}, {0.9f, 0.8f, 0.65f},
           "windows");
}

}  // namespace

void buildRaisedArea(GameObject& root, CityPlaces& places) {
  GameObject& raised = group(root.scene(), "RaisedArea", &root);
  plateau(raised);
  pavilions(raised);

  const float top = kRaisedHeight;
  const float ground = kKerbHeight;
  const Area walk = raisedArea().inset(kPavementWidth * 0.5f);
  places.guardPosts.push_back({360.0f, top, 66.0f});
  places.guardPosts.push_back({424.0f, top, 66.0f});
  addPatrol(
      raised, places,
      {{310.0f, top, 62.0f}, {370.0f, top, 64.0f}, {370.0f, top, 35.0f}, {310.0f, top, 34.0f}});
  addPatrol(raised, places,
            {{walk.x0, ground, walk.z1},
             {384.0f, ground, walk.z1},
             {walk.x1, ground, walk.z1},
             {walk.x1, ground, walk.z0}});
  addStroll(raised, places,
            {{384.0f, ground, walk.z1},
             {kRampCentresX[0], top, rampStripStart() - 4.0f},
             {430.0f, top, 36.0f}});
}

}  // namespace bd::scenes::city
