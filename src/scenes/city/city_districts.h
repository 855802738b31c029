#pragma once

#include <initializer_list>
#include <string>

#include "engine/core/scene.h"
#include "scenes/city/city_data.h"
#include "scenes/city/city_layout.h"

// The parts of the city, each put under the city's root by its own file.
namespace bd::scenes::city {

void buildGround(GameObject& root);
void buildStreets(GameObject& root);
void buildTraffic(const CityData& data, CityPlaces& places);
void buildBlocks(GameObject& root, CityPlaces& places);
void buildSquare(GameObject& root, const CityData& data, CityPlaces& places);
void buildPark(GameObject& root, CityPlaces& places);
void buildRaisedArea(GameObject& root, CityPlaces& places);
void buildRingRoad(GameObject& root, const CityData& data, CityPlaces& places);
// On the grass south-west of the ring road, running north-east towards the city.
void buildParkourCourse(GameObject& root, const CityData& data, CityPlaces& places);
void buildAirfield(GameObject& root, const CityData& data, CityPlaces& places);
// The walls where the playable area ends.
void buildCityEdge(GameObject& root);
void buildPickups(GameObject& root, const CityData& data, CityPlaces& places);

// Routes for the people of the city: patrols are empty way points, strolls small trigger
// volumes tagged "Target" that a walker notices reaching.
void addPatrol(GameObject& parent, CityPlaces& places, std::initializer_list<Vec3> points);
void addStroll(GameObject& parent, CityPlaces& places, std::initializer_list<Vec3> points);

}  // namespace bd::scenes::city
