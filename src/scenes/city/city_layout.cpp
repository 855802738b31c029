/*
 * Builds the whole city under one root object from data read out of the assets folder. One
 * CityPlaces goes from builder to builder and comes back holding the places that the game is later
 * wired to. The order of the calls can matter: where road surfaces overlap, the one made later has
 * the ground.
 */
#include "scenes/city/city_layout.h"

#include "engine/render/environment.h"
#include "engine/runtime/engine.h"

#include "scenes/city/city_air.h"
#include "scenes/city/city_districts.h"
#include "scenes/city/city_parts.h"

namespace bd::scenes {

CityPlaces buildCityLayout(Scene& scene) {
  const city::CityData data = city::loadCityData(scene.engine().options().assets);
  CityPlaces places;
  GameObject& root = city::group(scene, "City");
  auto& air = city::group(scene, "Air", &root).add<render::Environment>();
  air.fogColour = kFogColour;
  air.fogStart = kFogStart;
  air.fogEnd = kFogEnd;
  city::buildGround(root);
  city::buildStreets(root);
  city::buildRingRoad(root, data, places);
  city::buildParkourCourse(root, data, places);
  city::buildBlocks(root, places);
  city::buildSquare(root, data, places);
  city::buildPark(root, places);
  city::buildRaisedArea(root, places);
  city::buildAirfield(root, data, places);
  city::buildPickups(root, data, places);
  city::buildCityEdge(root);
  city::buildTraffic(data, places);
  return places;
}

}  // namespace bd::scenes
