#pragma once

#include <string>

#include "engine/core/scene.h"

namespace bd::scenes {

struct CityPlaces;

// The groups that a race or a run hides, both active at load.
struct Townsfolk {
  GameObject* aiChars = nullptr;  // the citizens and the guards
  GameObject* aiCars = nullptr;   // the traffic
};

// The people and the traffic of the city: patrolling and strolling citizens, armed guards who
// can be shot, and cars that drive loops on the roads.
Townsfolk addTownsfolk(Scene& scene, const CityPlaces& places);

// A car of the traffic at `at`, solid to other cars and hurting the walking player it meets
// (both tagged "CarAI"); its agent and its loop are given by the caller.
GameObject& makeTrafficCar(Scene& scene, const std::string& name, Vec3 paint, Vec3 at);

}  // namespace bd::scenes
