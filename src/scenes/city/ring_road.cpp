#include <array>
#include <string>

#include "engine/physics/collider.h"
#include "scenes/city/city_districts.h"
#include "scenes/city/city_parts.h"

// The ring road round the whole city, where the street race runs and the parkour run starts; the
// race's checkpoints, its start grid and both start zones are placed by the city's data file.
namespace bd::scenes::city {
namespace {

constexpr Vec3 kAsphalt{0.28f, 0.28f, 0.3f};
constexpr Vec3 kLaneMark{0.95f, 0.85f, 0.3f};
constexpr float kLift = 0.025f;
// The start zones' bays beside the ring: wide enough to pull into, long enough to slow down in.
constexpr Vec3 kBay{8.0f, 0.0f, 16.0f};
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
void roadway(GameObject& ring) {
  const float lo = ringLow();
  const float hi = ringHigh();
  for (const Area& side : ringRoadSides()) {
    // Made after the streets, it has the ground where they run into it.
    roadSurface(ring, "RingRoad", side, kLift, kAsphalt, "asphalt", kRingArea);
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
Vec3 acrossRoad(const Placed& at, float by) {
  const Quat turn = math::angleAxis(at.heading, math::kUp);
  return at.at + turn * Vec3(by, 0.0f, 0.0f);
}

// The object stands near the road's inner edge; each racer heads for a point of its own inside the
// volume, on its own line across the road. The volume reaches across the whole road, so a car
// anywhere on it drives through.
GameObject& checkpoint(GameObject& route, int k, const Placed& at) {
  const std::string tag = k == 0 ? "TargetRace" : "TargetRace" + std::to_string(k);
  GameObject& volume =
      boxTrigger(route, tag, tag, acrossRoad(at, -kRacingLine), kCheckpointSize, at.heading);
  volume.get<physics::BoxCollider>()->centre = {kRacingLine, kCheckpointSize.y * 0.5f, 0.0f};
  return volume;
}

void flag(GameObject& scenery, const Placed& at) {
  const Vec3 foot = acrossRoad(at, kRingWidth * 0.5f + 1.5f);
  decor(scenery, "FlagPole", render::Shape::Cylinder, foot + Vec3(0.0f, 2.5f, 0.0f),
        {0.12f, 5.0f, 0.12f}, Vec3(0.85f));
  GameObject& cloth = decor(scenery, "Flag", render::Shape::Box, foot + Vec3(0.0f, 4.4f, 0.0f),
                            {0.05f, 1.0f, 1.6f}, kFlagColour, "checker");
  cloth.setRotation(math::angleAxis(at.heading, math::kUp));
}

void gantry(GameObject& scenery, const Placed& at) {
  const Quat turn = math::angleAxis(at.heading, math::kUp);
  const float reach = kRingWidth * 0.5f + 1.0f;
  for (const float side : {-reach, reach}) {
    decor(scenery, "GantryPost", render::Shape::Box,
          acrossRoad(at, side) + Vec3(0.0f, kGantryHeight * 0.5f, 0.0f),
          {0.5f, kGantryHeight, 0.5f}, Vec3(0.9f));
  }
  GameObject& beam =
      decor(scenery, "GantryBanner", render::Shape::Box, at.at + Vec3(0.0f, kGantryHeight, 0.0f),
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
void startGrid(GameObject& ring, const CityData& data, RacePlaces& race) {
  const float heading = data.raceStartLine.heading;
  race.startPlace = &startPlaceAt(ring, "startPlace", data.raceStartPlace, heading);
  const std::array<Vec3, 3>& racers = data.racerStarts;
  for (size_t i = 0; i < racers.size(); ++i) {
    race.racerStarts[i] =
        &startPlaceAt(ring, "startPlaceAI" + std::to_string(i), racers[i], heading);
  }
}

void raceScenery(GameObject& ring, const CityData& data, RacePlaces& race) {
  GameObject& scenery = group(ring.scene(), "raceEnv", &ring);
  gantry(scenery, data.raceStartLine);
  // The finish has the gantry; every other checkpoint a flag.
  for (size_t k = 0; k + 1 < data.checkpoints.size(); ++k) {
    flag(scenery, data.checkpoints[k]);
  }
  scenery.setActive(false);
  race.scenery = &scenery;
}

// A start zone lies in a bay off the ring's outer edge rather than in a lane: the race drives
// every lane of the ring, and a start button shown to a car passing by mid-race would start
// another race or run on top of it.
GameObject& startBay(GameObject& ring, const Placed& at, const std::string& name,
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

void race(GameObject& ring, const CityData& data, CityPlaces& places) {
  GameObject& route = group(ring.scene(), "raceOneRotas", &ring);
  for (size_t k = 0; k < data.checkpoints.size(); ++k) {
    places.raceCheckpoints.push_back(&checkpoint(route, static_cast<int>(k), data.checkpoints[k]));
  }
  route.setActive(false);
  places.race.route = &route;
  const Placed& start = data.raceStartLine;
  decor(ring, "StartLine", render::Shape::Plane, start.at + Vec3(0.0f, kLift + 0.02f, 0.0f),
        {kRingWidth, 1.0f, 2.0f}, Vec3(0.95f), "checker");
  places.race.startZone =
      &startBay(ring, data.raceStartZone, "RaceStart", "Race1", {0.85f, 0.2f, 0.2f});
  startGrid(ring, data, places.race);
  raceScenery(ring, data, places.race);
}

// Only the start zone of the parkour run is by the ring, near the south-west corner; its course
// lies outside the city.
void parkour(GameObject& ring, const CityData& data) {
  startBay(ring, data.parkourStartZone, "ParkourStart", "StartPar", {0.95f, 0.55f, 0.15f});
}

}  // namespace

void buildRingRoad(GameObject& root, const CityData& data, CityPlaces& places) {
  GameObject& ring = group(root.scene(), "RingRoad", &root);
  roadway(ring);
  race(ring, data, places);
  parkour(ring, data);
}

}  // namespace bd::scenes::city
