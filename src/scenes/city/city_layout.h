#pragma once

#include <vector>

#include "engine/core/scene.h"

// The fixed layout of the city: its ground, streets, blocks, districts and the places that the
// game's people, cars and missions are given.
namespace bd::scenes {

struct TeleportPlaces {
  GameObject* entry = nullptr;        // the pad's trigger volume
  GameObject* destination = nullptr;  // an empty object where the pad sends one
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
};

CityPlaces buildCityLayout(Scene& scene);

}  // namespace bd::scenes
