#pragma once

#include <array>

#include "engine/core/scene.h"
#include "game/missions/racerai.h"
#include "scenes/city/race_hud.h"

namespace bd::scenes {

struct CityPlaces;
struct PlayerCars;
struct PlayerCast;
struct Townsfolk;

// Every scene object and control the race manager is wired to, under the names of its fields.
struct RaceSetup {
  GameObject* startPlace = nullptr;
  GameObject* startPlaceParkour = nullptr;
  std::array<GameObject*, 3> startPlaceAI{};
  GameObject* raceEnv = nullptr;
  GameObject* ParkourRaceEnv = nullptr;
  GameObject* raceCars = nullptr;
  std::array<GameObject*, 3> raceCarsAlone{};
  GameObject* raceOneRotas = nullptr;
  GameObject* loseParkourCond = nullptr;
  GameObject* startJetPlace = nullptr;  // the airfield's jetpack start zone
  GameObject* Cups = nullptr;           // the jetpack mission's cups
  GameObject* aiChars = nullptr;
  GameObject* aiCars = nullptr;
  RaceHud hud;
};

struct RaceScene {
  const CityPlaces& places;
  const PlayerCast& cast;
  const PlayerCars& cars;
  const Townsfolk& townsfolk;
  GameObject& canvas;
  GameObject* planeView;  // the plane mission's camera
};

// The racers, the race controls, the marker over the player's car on every view and the arrow
// over each walking character that points at the race start.
RaceSetup buildRaceCourse(Scene& scene, const RaceScene& from);

}  // namespace bd::scenes
