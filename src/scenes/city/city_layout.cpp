#include "scenes/city/city_layout.h"

#include "engine/render/environment.h"

#include "scenes/city/city_districts.h"
#include "scenes/city/city_parts.h"

namespace bd::scenes {

CityPlaces buildCityLayout(Scene& scene) {
  CityPlaces places;
  GameObject& root = city::group(scene, "City");
  // Whole by 240 m, short of where the cameras stop drawing, and the colour of their sky, so the
  // far streets fade out instead of ending at an edge.
  auto& air = city::group(scene, "Air", &root).add<render::Environment>();
  air.fogColour = {0.6f, 0.74f, 0.88f};
  air.fogStart = 90.0f;
  air.fogEnd = 240.0f;
  city::buildGround(root);
  city::buildStreets(root);
  city::buildRingRoad(root, places);
  city::buildBlocks(root, places);
  city::buildSquare(root, places);
  city::buildPark(root, places);
  city::buildRaisedArea(root, places);
  city::buildAirfield(root, places);
  city::buildPickups(root, places);
  city::buildTraffic(places);
  return places;
}

}  // namespace bd::scenes
