#include <string>

#include "engine/physics/collider.h"
#include "scenes/city/city_districts.h"
#include "scenes/city/city_parts.h"

// The parkour course: decks and jumps raised over the grass south-west of the city, running
// north-east along the diagonal that the nitro pushes along. Nothing walks there, so none of it
// is part of the navigation mesh, and it lies beyond the mesh's reach anyway.
namespace bd::scenes::city {
namespace {

constexpr float kHeading = 45.0f;  // along the world's (1, 0, 1)
// Where the run-up to the climb begins. The start pad is placed from city.toml; as shipped it is
// laid round this spot, with room on it to turn from +z onto the diagonal before the climb.
constexpr Vec3 kRunUpFrom{-190.0f, 0.0f, -190.0f};
constexpr float kPadSize = 22.0f;
constexpr float kRunUp = 18.0f;
constexpr float kDeckHeight = 4.0f;
constexpr float kDeckWidth = 8.0f;
constexpr float kBridgeWidth = 4.0f;
constexpr float kClimbLength = 16.0f;
constexpr Vec3 kKicker{kDeckWidth, 1.0f, 8.0f};
// Losing starts where the climb is higher than the volume: a car slipping off its foot just
// drives on.
constexpr float kLosingFrom = 10.0f;
constexpr float kLosingHeight = 2.0f;
constexpr float kLosingWidth = 44.0f;
constexpr float kRunOff = 25.0f;  // beyond the last deck

constexpr Vec3 kDeckColour{0.95f, 0.6f, 0.15f};
constexpr Vec3 kKickerColour{0.95f, 0.9f, 0.2f};
constexpr Vec3 kPadColour{0.2f, 0.6f, 0.95f};
constexpr Vec3 kFinishColour{0.95f, 0.95f, 0.95f};

struct Deck {
  float from, to;  // along the course, from the foot of the climb
  float width;
  bool kickerAtEnd;
};

// Two jumps over gaps and a narrow bridge; the finish is on the last deck.
constexpr Deck kDecks[] = {
    {kClimbLength, 56.0f, kDeckWidth, true}, {62.0f, 92.0f, kDeckWidth, false},
    {92.0f, 122.0f, kBridgeWidth, false},    {122.0f, 152.0f, kDeckWidth, true},
    {159.0f, 195.0f, kDeckWidth, false},
};
constexpr float kFinishFrom = 180.0f;
constexpr float kFinishTo = 190.0f;
constexpr float kCourseEnd = 195.0f;

Vec3 diagonal() {
  return glm::normalize(Vec3(1.0f, 0.0f, 1.0f));
}

Vec3 climbFoot() {
  return kRunUpFrom + diagonal() * kRunUp;
}

Vec3 along(float distance, float y = 0.0f) {
  return climbFoot() + diagonal() * distance + Vec3(0.0f, y, 0.0f);
}

Quat courseTurn() {
  return math::angleAxis(kHeading, math::kUp);
}

void deck(GameObject& course, const Deck& d) {
  const float length = d.to - d.from;
  GameObject& box = solidBoxOffMesh(course, "ParkourDeck", along((d.from + d.to) * 0.5f),
                                    {d.width, kDeckHeight, length}, kDeckColour, "checker");
  box.setRotation(courseTurn());
  if (d.kickerAtEnd) {
    rampOffMesh(course, "ParkourKicker", along(d.to - kKicker.z, kDeckHeight), kHeading, kKicker,
                kKickerColour, "checker");
  }
}

// A post at each side every so often, so the edges read from a distance.
void lamps(GameObject& course) {
  for (float at = 0.0f; at <= kCourseEnd; at += 20.0f) {
    for (const float side : {-1.0f, 1.0f}) {
      const Vec3 foot =
          along(at) + courseTurn() * Vec3(side * (kDeckWidth * 0.5f + 2.0f), 0.0f, 0.0f);
      decor(course, "ParkourLightPole", render::Shape::Cylinder,
            foot + Vec3(0.0f, kDeckHeight + 1.0f, 0.0f), {0.2f, 2.0f * kDeckHeight + 2.0f, 0.2f},
            Vec3(0.3f));
      decor(course, "ParkourLamp", render::Shape::Sphere,
            foot + Vec3(0.0f, 2.0f * kDeckHeight + 2.0f, 0.0f), Vec3(0.8f), {1.0f, 0.95f, 0.7f});
    }
  }
}

void finish(GameObject& course) {
  const Vec3 middle = along((kFinishFrom + kFinishTo) * 0.5f, kDeckHeight);
  GameObject& line =
      boxTrigger(course, "ParkourFinish", "FinishPar", middle + Vec3(0.0f, 2.0f, 0.0f),
                 {kDeckWidth, 4.0f, kFinishTo - kFinishFrom}, kHeading);
  decor(line, "ParkourFinishLine", render::Shape::Plane, middle + Vec3(0.0f, 0.03f, 0.0f),
        {kDeckWidth, 1.0f, 2.0f}, kFinishColour, "checker");
}

// The pad is on the ground: a won run puts the car back there, with the pad hidden again.
GameObject& startPad(GameObject& root, const Placed& pad) {
  GameObject& start = placeMark(root, "startPlaceParkour", pad.at + Vec3(0.0f, kCarDrop, 0.0f));
  start.setRotation(math::angleAxis(pad.heading, math::kUp));
  GameObject& look =
      decor(start, "ParkourStartPad", render::Shape::Plane, pad.at + Vec3(0.0f, 0.03f, 0.0f),
            {kPadSize, 1.0f, kPadSize}, kPadColour, "checker");
  look.setRotation(start.rotation());
  start.setActive(false);
  return start;
}

// Low over the grass round and under the raised part: a car that falls off lands in it.
GameObject& losingVolumes(GameObject& root) {
  GameObject& losing = group(root.scene(), "loseParkourCond", &root);
  const float length = kCourseEnd + kRunOff - kLosingFrom;
  boxTrigger(losing, "ParkourFall", "LosePar",
             along(kLosingFrom + length * 0.5f, kLosingHeight * 0.5f),
             {kLosingWidth, kLosingHeight, length}, kHeading);
  losing.setActive(false);
  return losing;
}

}  // namespace

void buildParkourCourse(GameObject& root, const CityData& data, CityPlaces& places) {
  GameObject& course = group(root.scene(), "ParkourRaceEnv", &root);
  rampOffMesh(course, "ParkourClimb", climbFoot(), kHeading,
              {kDeckWidth, kDeckHeight, kClimbLength}, kKickerColour, "checker");
  for (const Deck& d : kDecks) {
    deck(course, d);
  }
  finish(course);
  lamps(course);
  course.setActive(false);
  places.race.parkourCourse = &course;
  places.race.parkourStart = &startPad(root, data.parkourStartPad);
  places.race.parkourLosing = &losingVolumes(root);
}

}  // namespace bd::scenes::city
