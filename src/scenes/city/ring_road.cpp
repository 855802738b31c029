#include <array>
#include <string>

#include "scenes/city/city_districts.h"
#include "scenes/city/city_parts.h"

// The ring road round the whole city, where the street race and the parkour run. Distances
// along it are measured on its centre line from the south-west corner, anticlockwise seen
// from above: east along the south side, north, west, then south back to the corner.
namespace bd::scenes::city {
namespace {

constexpr Vec3 kAsphalt{0.28f, 0.28f, 0.3f};
constexpr Vec3 kLaneMark{0.95f, 0.85f, 0.3f};
constexpr float kLift = 0.025f;
constexpr float kRaceStart = 80.0f;  // the start line, on the south side
constexpr float kCheckpointSpacing = 200.0f;

float ringLow() {
  return kLines.front();
}
float ringHigh() {
  return kLines.back();
}
float sideLength() {
  return ringHigh() - ringLow();
}

struct RingPlace {
  Vec3 point;
  float heading;  // of travel, degrees about y
};

RingPlace alongRing(float distance) {
  const float side = sideLength();
  const float lap = 4.0f * side;
  float d = std::fmod(distance, lap);
  if (d < 0.0f) {
    d += lap;
  }
  const int which = static_cast<int>(d / side);
  const float s = d - side * static_cast<float>(which);
  switch (which) {
    case 0:
      return {{ringLow() + s, 0.0f, ringLow()}, 90.0f};
    case 1:
      return {{ringHigh(), 0.0f, ringLow() + s}, 0.0f};
    case 2:
      return {{ringHigh() - s, 0.0f, ringHigh()}, 270.0f};
    default:
      return {{ringLow(), 0.0f, ringHigh() - s}, 180.0f};
  }
}

// The right-hand lane of travel, the outer one on this ring.
Vec3 outerLane(const RingPlace& at) {
  const Quat turn = math::angleAxis(at.heading, math::kUp);
  return at.point + turn * Vec3(kLaneOffset, 0.0f, 0.0f);
}

void roadway(GameObject& ring) {
  const float h = kRingWidth * 0.5f;
  const float lo = ringLow();
  const float hi = ringHigh();
  const std::array<Area, 4> sides = {{{lo - h, lo - h, hi + h, lo + h},
                                      {hi - h, lo + h, hi + h, hi - h},
                                      {lo - h, hi - h, hi + h, hi + h},
                                      {lo - h, lo + h, lo + h, hi - h}}};
  for (const Area& side : sides) {
    marking(ring, "RingRoad", side, kLift, kAsphalt, "asphalt");
  }
  constexpr float w = 0.15f;
  const std::array<Area, 4> centre = {{{lo, lo - w, hi, lo + w},
                                       {hi - w, lo, hi + w, hi},
                                       {lo, hi - w, hi, hi + w},
                                       {lo - w, lo, lo + w, hi}}};
  for (const Area& line : centre) {
    marking(ring, "RingLaneMark", line, kLift + 0.01f, kLaneMark);
  }
}

void race(GameObject& ring, CityPlaces& places) {
  GameObject& checkpoints = group(ring.scene(), "RaceCheckpoints", &ring);
  for (int k = 0; k < 9; ++k) {
    // The last one is the finish, just short of the start line, a whole lap on.
    const float distance =
        k < 8 ? kRaceStart + kCheckpointSpacing * static_cast<float>(k + 1) : kRaceStart - 10.0f;
    const RingPlace at = alongRing(distance);
    const std::string tag = k == 0 ? "TargetRace" : "TargetRace" + std::to_string(k);
    places.raceCheckpoints.push_back(&boxTrigger(checkpoints, tag, tag,
                                                 at.point + Vec3(0.0f, 3.0f, 0.0f),
                                                 {kRingWidth + 2.0f, 6.0f, 4.0f}, at.heading));
  }
  const RingPlace start = alongRing(kRaceStart);
  decor(ring, "StartLine", render::Shape::Plane, start.point + Vec3(0.0f, kLift + 0.02f, 0.0f),
        {2.0f, 1.0f, kRingWidth}, Vec3(0.95f), "checker");
  const RingPlace zone = alongRing(kRaceStart - 30.0f);
  GameObject& entry =
      boxTrigger(ring, "RaceStartZone", "Race1", outerLane(zone) + Vec3(0.0f, 1.5f, 0.0f),
                 {6.0f, 3.0f, 12.0f}, zone.heading);
  decor(entry, "RaceStartMark", render::Shape::Plane,
        outerLane(zone) + Vec3(0.0f, kLift + 0.02f, 0.0f), {12.0f, 1.0f, 6.0f}, {0.85f, 0.2f, 0.2f},
        "checker");
}

// The parkour run goes south along the west side, over ramps in its outer lane.
void parkour(GameObject& ring) {
  const float side = sideLength();
  const RingPlace zone = alongRing(3.0f * side + 30.0f);
  GameObject& entry =
      boxTrigger(ring, "ParkourStartZone", "StartPar", outerLane(zone) + Vec3(0.0f, 1.5f, 0.0f),
                 {6.0f, 3.0f, 12.0f}, zone.heading);
  decor(entry, "ParkourStartMark", render::Shape::Plane,
        outerLane(zone) + Vec3(0.0f, kLift + 0.02f, 0.0f), {6.0f, 1.0f, 12.0f},
        {0.95f, 0.55f, 0.15f}, "checker");
  for (float at : {100.0f, 180.0f, 260.0f, 340.0f}) {
    const RingPlace place = alongRing(3.0f * side + at);
    ramp(ring, "ParkourRamp", outerLane(place), place.heading, {6.0f, 1.8f, 12.0f},
         {0.9f, 0.75f, 0.2f}, "checker");
  }
}

}  // namespace

void buildRingRoad(GameObject& root, CityPlaces& places) {
  GameObject& ring = group(root.scene(), "RingRoad", &root);
  roadway(ring);
  race(ring, places);
  parkour(ring);
}

}  // namespace bd::scenes::city
