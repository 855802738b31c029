#pragma once

#include "engine/core/scene.h"
#include "scenes/city/city_data.h"
#include "scenes/city/city_layout.h"

// The plane on the airfield and the course of rings it flies, high over the city.
namespace bd::scenes::city {

// The course is laid out for the plane at its top speed turning at its turn rate: each corner is
// a quarter circle that the turn button held for a quarter turn flies.
inline constexpr float kPlaneTopSpeed = 40.0f;  // metres a second
// How high the plane's origin stands on its wheels on the ground.
inline constexpr float kPlaneStandingHeight = 1.9f;
inline constexpr float kPlaneTurnRate = 40.0f;  // degrees a second

// Parked at the west end of the runway, nose to the east, with the volume where the mission is
// offered beside it.
void buildPlane(GameObject& field, const CityData& data, CityPlaces& places);
// A loop of rings round the city, first eastwards along the runway.
void buildRings(GameObject& field, const CityData& data, CityPlaces& places);

}  // namespace bd::scenes::city
