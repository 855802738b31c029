#pragma once

#include <array>
#include <vector>

#include "engine/core/scene.h"

// The fixed layout of the city: its ground, streets, blocks, districts and the places that the
// game's people, cars and missions are given.
namespace bd::scenes {

struct TeleportPlaces {
  GameObject* entry = nullptr;        // the pad's trigger volume
  GameObject* destination = nullptr;  // an empty object where the pad sends one
  GameObject* halo = nullptr;         // the ring that turns over the pad
};

// The street race's and the parkour run's pieces, all hidden at load but the start zones.
struct RacePlaces {
  GameObject* route = nullptr;       // holds the checkpoint volumes
  GameObject* startZone = nullptr;   // tagged "Race1"
  GameObject* startPlace = nullptr;  // the player's car, on the start line
  std::array<GameObject*, 3> racerStarts{};
  GameObject* scenery = nullptr;        // gantry and flags, no colliders
  GameObject* parkourStart = nullptr;   // a place mark with its pad
  GameObject* parkourCourse = nullptr;  // ramps, jumps and the finish volume
  GameObject* parkourLosing = nullptr;  // the volumes that end a run
};

// The plane and its course, built with the airfield; the plane mission is wired to them.
struct PlanePlaces {
  GameObject* plane = nullptr;      // tagged "Ucak"; it moves only by its controller
  GameObject* propeller = nullptr;  // spins about its own z axis
  GameObject* parking = nullptr;    // where the plane stands on the runway
  GameObject* start = nullptr;      // where a flight begins, in the air over the runway
  GameObject* zone = nullptr;       // the trigger volume beside the parked plane
  GameObject* rings = nullptr;      // hidden at load
  std::vector<GameObject*> ringList;
};

// The jetpack and its cup mission, built with the airfield.
struct JetPackPlaces {
  GameObject* pack = nullptr;          // tagged "JetPack"
  GameObject* chaseView = nullptr;     // "JetPackCamera", a child of the pack
  GameObject* flame = nullptr;         // "jetGas", a child of the pack, off while parked
  GameObject* rider = nullptr;         // "TestModel", the person shown flying it, hidden
  GameObject* exitMark = nullptr;      // "enmeYeriJet", where the player steps off
  GameObject* missionStart = nullptr;  // the cup mission's start pad, tagged "JetMisStart"
  GameObject* cups = nullptr;          // "Cups", hidden at load
};

struct CityPlaces {
  Vec3 playerStart{0.0f};  // on a pavement near the square, facing up a street (+z)
  GameObject* mealStand = nullptr;
  GameObject* saveIcon = nullptr;
  std::vector<GameObject*> lifePickups;
  GameObject* keyPapka = nullptr;
  std::vector<GameObject*> keys;  // children of keyPapka
  std::vector<TeleportPlaces> teleports;
  std::vector<Vec3> guardPosts;
  // Closed loops along the right-hand lanes; the last point leads back to the first.
  std::vector<std::vector<Vec3>> trafficLoops;
  std::vector<std::vector<GameObject*>> patrolRoutes;
  // Every way point of these is also a small trigger volume tagged "Target".
  std::vector<std::vector<GameObject*>> strollRoutes;
  std::vector<Vec3> carSpots;
  std::vector<float> carHeadings;  // degrees about y, one per spot
  // In race order: "TargetRace", then "TargetRace1" to "TargetRace8" (the finish).
  std::vector<GameObject*> raceCheckpoints;
  RacePlaces race;
  PlanePlaces plane;
  JetPackPlaces jetPack;
};

CityPlaces buildCityLayout(Scene& scene);

}  // namespace bd::scenes
