#pragma once

#include "engine/core/scene.h"

namespace bd::scenes {

struct CityPlaces;

// The people and the traffic of the city: patrolling and strolling citizens, armed guards who
// can be shot, and cars that drive loops on the roads.
void addTownsfolk(Scene& scene, const CityPlaces& places);

}  // namespace bd::scenes
