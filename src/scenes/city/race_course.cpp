#include "scenes/city/race_course.h"

#include <string>

#include "engine/nav/nav_agent.h"
#include "engine/runtime/engine.h"
#include "game/hud/direction_arrow.h"
#include "game/hud/mission_way_point.h"
#include "game/missions/racer_pace.h"
#include "game/state/pref_keys.h"
#include "scenes/city/city_layout.h"
#include "scenes/city/city_nav_areas.h"
#include "scenes/city/city_plan.h"
#include "scenes/city/player_cars.h"
#include "scenes/city/player_cast.h"
#include "scenes/city/stored_choice.h"
#include "scenes/city/townsfolk.h"
#include "scenes/models.h"
#include "scenes/ui_kit.h"

namespace bd::scenes {

namespace {

// The racers' cars, tuned against the player's: each its own top speed, acceleration and braking,
// spread so that the field strings out rather than running nose to tail, and its own line, where
// it crosses each checkpoint in metres across the road from the centre line (negative towards
// the city, the inside). The lines cross from one straight to the next, so a faster car finds a
// way past a slower one; at the start they keep inside the player's lane.
struct RacerStyle {
  Vec3 paint;
  float topSpeed;      // metres per second
  float acceleration;  // metres per second squared
  float braking;       // metres per second squared
  std::array<float, 9> line;
};
constexpr std::array<RacerStyle, 3> kRacers{{
    {{1.0f, 0.85f, 0.05f},
     26.0f,
     6.5f,
     8.5f,
     {-4.5f, -4.5f, -4.5f, -4.5f, -4.5f, -4.5f, -4.5f, -4.5f, -4.5f}},
    {{0.1f, 0.9f, 0.95f},
     27.3f,
     5.5f,
     9.0f,
     {-1.5f, -1.5f, -2.5f, -1.5f, -3.0f, -2.0f, -1.5f, -2.5f, -2.0f}},
    {{0.95f, 0.2f, 0.75f},
     25.3f,
     4.5f,
     8.0f,
     {-4.5f, -3.0f, -1.5f, -3.5f, -1.5f, -4.0f, -3.0f, -1.5f, -3.0f}},
}};
// What every racer turns and brakes with; its agent's acceleration, so that the agent follows the
// speed it is given round a corner.
constexpr float kRacerGrip = 10.0f;
constexpr float kRacerAngularSpeed = 360.0f;
constexpr float kRacerRadius = 1.2f;
constexpr int kRacerAvoidancePriority = 20;

constexpr float kArrowHeight = 2.9f;  // over a walker's head

// Its own route points, inside the checkpoint volumes (which span the road) on its line.
std::vector<Ref<GameObject>> routeOnLine(Scene& scene, const CityPlaces& places, size_t racer) {
  std::vector<Ref<GameObject>> points;
  const std::array<float, 9>& line = kRacers[racer].line;
  for (size_t k = 0; k < places.raceCheckpoints.size(); ++k) {
    GameObject& checkpoint = *places.raceCheckpoints[k];
    GameObject& point =
        scene.create("Racer" + std::to_string(racer) + "Line" + std::to_string(k), &checkpoint);
    // The checkpoint's object stands on the racing line, towards the city from the centre line.
    const float across = k < line.size() ? line[k] : -city::kRacingLine;
    point.setLocalPosition({city::kRacingLine + across, 0.0f, 0.0f});
    points.push_back(&point);
  }
  return points;
}

GameObject& makeRacer(Scene& scene, const CityPlaces& places, GameObject& group, size_t i) {
  const RacerStyle& style = kRacers[i];
  GameObject& start = *places.race.racerStarts[i];
  GameObject& car =
      makeTrafficCar(scene, "Racer" + std::to_string(i), style.paint, start.position());
  car.setRotation(start.rotation());
  car.setParent(&group);
  auto& agent = car.add<nav::NavAgent>();
  agent.radius = kRacerRadius;
  agent.speed = style.topSpeed;
  agent.acceleration = kRacerGrip;
  agent.angularSpeed = kRacerAngularSpeed;
  agent.avoidancePriority = kRacerAvoidancePriority;
  agent.areaMask = kRingOnly;
  agent.anticipatesTurns = false;
  agent.yieldsToBodies = true;
  auto& racer = car.add<game::Racerai>();
  racer.racerAiRotas = routeOnLine(scene, places, i);
  racer.yer = &start;
  auto& pace = car.add<game::RacerPace>();
  pace.topSpeed = style.topSpeed;
  pace.acceleration = style.acceleration;
  pace.braking = style.braking;
  pace.cornerGrip = kRacerGrip;
  return car;
}

void addRacers(Scene& scene, const CityPlaces& places, RaceSetup& setup) {
  GameObject& group = scene.create("raceCars");
  for (size_t i = 0; i < setup.raceCarsAlone.size(); ++i) {
    setup.raceCarsAlone[i] = &makeRacer(scene, places, group, i);
  }
  // Switching off the group hides all the racers while their own active flags stay as they are, so
  // one call on the group brings the whole field back.
  group.setActive(false);
  setup.raceCars = &group;
}

// Uses the same key and car count as the race manager's wiring, so the marker's target and the
// manager's first car are the same one.
GameObject* chosenCar(Scene& scene, const PlayerCars& cars) {
  return cars.cars[storedIndex(scene, game::keys::kCarSelect, cars.cars.size())].car;
}

// One marker for every view: whichever view is switched on decides anew whether it shows. The
// distance goes with the marker, hidden with it when the car is near.
void addWayPoints(Scene& scene, const RaceScene& from) {
  ui::Image& marker = makeImage(scene, from.canvas, "MissionWayPoint", "waypoint",
                                {{0.0f, 0.0f}, {-100.0f, -100.0f}, {56.0f, 56.0f}});
  // As narrow as the longest distance the city holds, since the marker keeps the two clear of
  // the other widgets as one.
  ui::TextLabel& distance = makeLabel(scene, marker.gameObject(), "MissionDistance", "",
                                      {{0.0f, 1.0f}, {150.0f, -250.0f}, {120.0f, 40.0f}});
  std::vector<GameObject*> viewers;
  // The aiming view too, which the pistol switches to.
  for (const auto* cameras : {&from.cast.normalCameras, &from.cast.fireCameras}) {
    for (const render::Camera* camera : *cameras) {
      if (camera != nullptr) {
        viewers.push_back(&camera->gameObject());
      }
    }
  }
  for (const PlayerCar& car : from.cars.cars) {
    viewers.insert(viewers.end(), car.views.begin(), car.views.end());
  }
  // The flying views too: a view switched on without a marker of its own would leave the last
  // view's marker standing where it was.
  for (GameObject* view : {from.places.jetPack.chaseView, from.planeView}) {
    if (view != nullptr) {
      viewers.push_back(view);
    }
  }
  GameObject* car = chosenCar(scene, from.cars);
  for (GameObject* viewer : viewers) {
    auto& wayPoint = viewer->add<game::MissionWayPoint>();
    wayPoint.img = &marker;
    wayPoint.metr = &distance;
    wayPoint.target = car;
  }
}

void addArrow(Scene& scene, GameObject& person, GameObject& target) {
  GameObject& arrow = scene.create("DirectionArrow", &person);
  arrow.setLocalPosition({0.0f, kArrowHeight, 0.0f});
  arrow.add<game::DirectionArrow>().target = &target;
  constexpr Vec3 kColour{1.0f, 0.8f, 0.1f};
  GameObject& shaft = scene.create("ArrowShaft", &arrow);
  addShape(shaft, render::Shape::Box, {0.2f, 0.2f, 1.1f}, kColour, "paint");
  GameObject& head = scene.create("ArrowHead", &arrow);
  head.setLocalPosition({0.0f, 0.0f, 0.6f});
  // Turned by 45 degrees, the square points a corner forward and reads as an arrow head. Its
  // diagonal is 0.55 * 1.41, about 0.78, well over the shaft's width of 0.2.
  head.setLocalRotation(math::angleAxis(45.0f, math::kUp));
  addShape(head, render::Shape::Box, {0.55f, 0.2f, 0.55f}, kColour, "paint");
}

}  // namespace

RaceSetup buildRaceCourse(Scene& scene, const RaceScene& from) {
  const RacePlaces& race = from.places.race;
  RaceSetup setup;
  setup.startPlace = race.startPlace;
  setup.startPlaceParkour = race.parkourStart;
  setup.startPlaceAI = race.racerStarts;
  setup.raceEnv = race.scenery;
  setup.ParkourRaceEnv = race.parkourCourse;
  setup.raceOneRotas = race.route;
  setup.loseParkourCond = race.parkourLosing;
  setup.startJetPlace = from.places.jetPack.missionStart;
  setup.Cups = from.places.jetPack.cups;
  setup.aiChars = from.townsfolk.aiChars;
  setup.aiCars = from.townsfolk.aiCars;
  addRacers(scene, from.places, setup);
  setup.hud = makeRaceHud(scene, from.canvas);
  addWayPoints(scene, from);
  for (GameObject* person : from.cast.people) {
    if (person != nullptr && race.startZone != nullptr) {
      addArrow(scene, *person, *race.startZone);
    }
  }
  return setup;
}

}  // namespace bd::scenes
