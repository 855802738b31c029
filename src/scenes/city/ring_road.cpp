#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/physics/collider.h"
#include "scenes/city/city_districts.h"
#include "scenes/city/city_parts.h"

// The ring road round the whole city, where the street race runs and the parkour run starts.
// Distances along it are measured on its centre line from the south-west corner, anticlockwise seen
// from above: east along the south side, north, west, then south back to the corner.
namespace bd::scenes::city {
namespace {

constexpr Vec3 kAsphalt{0.28f, 0.28f, 0.3f};
constexpr Vec3 kLaneMark{0.95f, 0.85f, 0.3f};
constexpr float kLift = 0.025f;
// The race runs anticlockwise, starting on the west side where the ring runs south (-z), the
// way the race manager turns the cars at the start.
constexpr float kSide = kLines.back() - kLines.front();
constexpr float kRaceStart = 3.0f * kSide + 150.0f;
constexpr float kStartZoneBefore = 30.0f;
// The start zones' bays beside the ring: wide enough to pull into, long enough to slow down in.
constexpr Vec3 kBay{8.0f, 0.0f, 16.0f};
constexpr float kParkourZoneAt = 60.0f;  // on the south side, by the corner nearest the course
constexpr int kCheckpointCount = 9;      // the last is the finish
constexpr float kFinishBeforeStart = 5.0f;
constexpr float kGridRowGap = 11.0f;  // start line to the second row, past the finish volume
// Across the road towards the city from its centre line: the racers' line, a car's half width and
// a little in from the inner edge, and the second racer of the second row.
constexpr float kRacingLine = 4.5f;
constexpr float kBackRowInner = 1.0f;
constexpr float kCornerClearance = 25.0f;
// Across the road and a little over it, tall enough for a car; at 40 m/s a car moves 0.8 m a
// physics step, well inside the depth.
constexpr Vec3 kCheckpointSize{kRingWidth + 2.0f, 6.0f, 4.0f};
constexpr float kGantryHeight = 6.5f;
constexpr Vec3 kFlagColour{0.95f, 0.15f, 0.15f};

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
    roadSurface(ring, "RingRoad", side, kLift, kAsphalt, "asphalt");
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

// Across the road, `by` metres out from the centre line (negative: towards the city).
Vec3 acrossRoad(const RingPlace& at, float by) {
  const Quat turn = math::angleAxis(at.heading, math::kUp);
  return at.point + turn * Vec3(by, 0.0f, 0.0f);
}

// A checkpoint on a corner would lie along one side's road while the racers turn onto the next.
float offTheCorners(float distance) {
  const float side = sideLength();
  const float corner = std::floor(distance / side) * side;
  return std::clamp(distance, corner + kCornerClearance, corner + side - kCornerClearance);
}

float checkpointDistance(int k) {
  const float lap = 4.0f * sideLength();
  if (k == kCheckpointCount - 1) {
    return kRaceStart + lap - kFinishBeforeStart;
  }
  const float spacing = lap / static_cast<float>(kCheckpointCount);
  return offTheCorners(kRaceStart + spacing * static_cast<float>(k + 1));
}

// The object stands on the racers' line near the road's inner edge, where they are sent, so that
// they keep to the inside and leave the outer lane to the player: they steer round one another,
// not round the player's car. Its volume reaches across the whole road, so a car anywhere on it
// drives through.
GameObject& checkpoint(GameObject& route, int k) {
  const RingPlace at = alongRing(checkpointDistance(k));
  const std::string tag = k == 0 ? "TargetRace" : "TargetRace" + std::to_string(k);
  GameObject& volume =
      boxTrigger(route, tag, tag, acrossRoad(at, -kRacingLine), kCheckpointSize, at.heading);
  volume.get<physics::BoxCollider>()->centre = {kRacingLine, kCheckpointSize.y * 0.5f, 0.0f};
  return volume;
}

void flag(GameObject& scenery, const RingPlace& at) {
  const Vec3 foot = acrossRoad(at, kRingWidth * 0.5f + 1.5f);
  decor(scenery, "FlagPole", render::Shape::Cylinder, foot + Vec3(0.0f, 2.5f, 0.0f),
        {0.12f, 5.0f, 0.12f}, Vec3(0.85f));
  GameObject& cloth = decor(scenery, "Flag", render::Shape::Box, foot + Vec3(0.0f, 4.4f, 0.0f),
                            {0.05f, 1.0f, 1.6f}, kFlagColour, "checker");
  cloth.setRotation(math::angleAxis(at.heading, math::kUp));
}

void gantry(GameObject& scenery, const RingPlace& at) {
  const Quat turn = math::angleAxis(at.heading, math::kUp);
  const float reach = kRingWidth * 0.5f + 1.0f;
  for (const float side : {-reach, reach}) {
    decor(scenery, "GantryPost", render::Shape::Box,
          acrossRoad(at, side) + Vec3(0.0f, kGantryHeight * 0.5f, 0.0f),
          {0.5f, kGantryHeight, 0.5f}, Vec3(0.9f));
  }
  GameObject& beam =
      decor(scenery, "GantryBanner", render::Shape::Box, at.point + Vec3(0.0f, kGantryHeight, 0.0f),
            {2.0f * reach + 0.5f, 1.4f, 0.3f}, Vec3(0.95f), "checker");
  beam.setRotation(turn);
}

GameObject& startPlaceAt(GameObject& parent, std::string name, Vec3 at, float heading) {
  GameObject& mark = placeMark(parent, std::move(name), at);
  mark.setRotation(math::angleAxis(heading, math::kUp));
  return mark;
}

// The player starts on the line in the outer lane, a racer beside on the racers' line and two
// behind, beyond the finish volume, both in the inner half of the road: no car is in front, none
// touches another, and none has the player's car in its way.
void startGrid(GameObject& ring, RacePlaces& race) {
  const RingPlace line = alongRing(kRaceStart);
  const RingPlace back = alongRing(kRaceStart - kGridRowGap);
  race.startPlace =
      &startPlaceAt(ring, "startPlace", outerLane(line) + Vec3(0.0f, kCarDrop, 0.0f), line.heading);
  const std::array<Vec3, 3> racers = {acrossRoad(line, -kRacingLine),
                                      acrossRoad(back, -kBackRowInner),
                                      acrossRoad(back, -kRacingLine)};
  for (size_t i = 0; i < racers.size(); ++i) {
    race.racerStarts[i] =
        &startPlaceAt(ring, "startPlaceAI" + std::to_string(i), racers[i], line.heading);
  }
}

void raceScenery(GameObject& ring, RacePlaces& race) {
  GameObject& scenery = group(ring.scene(), "raceEnv", &ring);
  gantry(scenery, alongRing(kRaceStart));
  for (int k = 0; k < kCheckpointCount - 1; ++k) {
    flag(scenery, alongRing(checkpointDistance(k)));
  }
  scenery.setActive(false);
  race.scenery = &scenery;
}

// A start zone lies in a bay off the ring's outer edge rather than in a lane: the race drives
// every lane of the ring, and a start button shown to a car passing by mid-race would start
// another race or run on top of it.
GameObject& startBay(GameObject& ring, const RingPlace& at, const std::string& name,
                     const std::string& tag, Vec3 colour) {
  const Vec3 centre = acrossRoad(at, kRingWidth * 0.5f + kBay.x * 0.5f);
  GameObject& bay =
      decor(ring, name + "Bay", render::Shape::Plane, centre + Vec3(0.0f, kLift, 0.0f),
            {kBay.x, 1.0f, kBay.z}, kAsphalt, "asphalt");
  bay.setRotation(math::angleAxis(at.heading, math::kUp));
  GameObject& entry = boxTrigger(ring, name + "Zone", tag, centre + Vec3(0.0f, 1.5f, 0.0f),
                                 {kBay.x - 2.0f, 3.0f, kBay.z - 2.0f}, at.heading);
  GameObject& mark =
      decor(entry, name + "Mark", render::Shape::Plane, centre + Vec3(0.0f, kLift + 0.02f, 0.0f),
            {kBay.x - 2.0f, 1.0f, kBay.z - 2.0f}, colour, "checker");
  mark.setRotation(math::angleAxis(at.heading, math::kUp));
  return entry;
}

void race(GameObject& ring, CityPlaces& places) {
  GameObject& route = group(ring.scene(), "raceOneRotas", &ring);
  for (int k = 0; k < kCheckpointCount; ++k) {
    places.raceCheckpoints.push_back(&checkpoint(route, k));
  }
  route.setActive(false);
  places.race.route = &route;
  const RingPlace start = alongRing(kRaceStart);
  decor(ring, "StartLine", render::Shape::Plane, start.point + Vec3(0.0f, kLift + 0.02f, 0.0f),
        {kRingWidth, 1.0f, 2.0f}, Vec3(0.95f), "checker");
  places.race.startZone = &startBay(ring, alongRing(kRaceStart - kStartZoneBefore), "RaceStart",
                                    "Race1", {0.85f, 0.2f, 0.2f});
  startGrid(ring, places.race);
  raceScenery(ring, places.race);
}

// Only the start zone of the parkour run is by the ring, near the south-west corner; its course
// lies outside the city.
void parkour(GameObject& ring) {
  startBay(ring, alongRing(kParkourZoneAt), "ParkourStart", "StartPar", {0.95f, 0.55f, 0.15f});
}

}  // namespace

void buildRingRoad(GameObject& root, CityPlaces& places) {
  GameObject& ring = group(root.scene(), "RingRoad", &root);
  roadway(ring);
  race(ring, places);
  parkour(ring);
}

}  // namespace bd::scenes::city
