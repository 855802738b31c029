#include "scenes/city/race_course.h"

#include <string>

#include "engine/nav/nav_agent.h"
#include "engine/runtime/engine.h"
#include "game/hud/direction_arrow.h"
#include "game/hud/mission_way_point.h"
#include "game/state/pref_keys.h"
#include "scenes/city/city_layout.h"
#include "scenes/city/city_nav_areas.h"
#include "scenes/city/player_cars.h"
#include "scenes/city/player_cast.h"
#include "scenes/city/stored_choice.h"
#include "scenes/city/townsfolk.h"
#include "scenes/models.h"
#include "scenes/ui_kit.h"

namespace bd::scenes {

namespace {

// The racers' driving, tuned against the player's cars.
constexpr float kRacerSpeed = 18.0f;
constexpr float kRacerAcceleration = 8.0f;
constexpr float kRacerAngularSpeed = 180.0f;
constexpr float kRacerRadius = 1.2f;
constexpr int kRacerAvoidancePriority = 20;
constexpr std::array<Vec3, 3> kRacerPaints{
    {{1.0f, 0.85f, 0.05f}, {0.1f, 0.9f, 0.95f}, {0.95f, 0.2f, 0.75f}}};

constexpr float kArrowHeight = 2.9f;  // over a walker's head

GameObject& makeRacer(Scene& scene, const CityPlaces& places, GameObject& group, size_t i) {
  GameObject& start = *places.race.racerStarts[i];
  GameObject& car =
      makeTrafficCar(scene, "Racer" + std::to_string(i), kRacerPaints[i], start.position());
  car.setRotation(start.rotation());
  car.setParent(&group);
  auto& agent = car.add<nav::NavAgent>();
  agent.radius = kRacerRadius;
  agent.speed = kRacerSpeed;
  agent.acceleration = kRacerAcceleration;
  agent.angularSpeed = kRacerAngularSpeed;
  agent.avoidancePriority = kRacerAvoidancePriority;
  agent.areaMask = kRoadsOnly;
  auto& racer = car.add<game::Racerai>();
  for (GameObject* checkpoint : places.raceCheckpoints) {
    racer.racerAiRotas.push_back(checkpoint);
  }
  racer.yer = &start;
  return car;
}

void addRacers(Scene& scene, const CityPlaces& places, RaceSetup& setup) {
  GameObject& group = scene.create("raceCars");
  for (size_t i = 0; i < setup.raceCarsAlone.size(); ++i) {
    setup.raceCarsAlone[i] = &makeRacer(scene, places, group, i);
  }
  group.setActive(false);
  setup.raceCars = &group;
}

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
