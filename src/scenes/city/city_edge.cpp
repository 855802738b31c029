#include <string>

#include "scenes/city/city_districts.h"
#include "scenes/city/city_parts.h"

// The walls round the playable area: the city inside its ring road and the parkour course on the
// grass south-west of it. Beyond them the ground runs on to its edge, where one would fall.
namespace bd::scenes::city {
namespace {

constexpr Area kFenced = kPlayableArea;
constexpr float kWallHeight = 4.0f;
constexpr float kWallThickness = 3.0f;  // more than a fast car moves in a physics step
constexpr Vec3 kWallColour{0.55f, 0.5f, 0.45f};

// The side walls run on past the corners by the thickness, so no gap is left where they meet.
void wallAlongX(GameObject& edge, const std::string& name, float z) {
  const Vec3 base{kFenced.centre().x, 0.0f, z};
  const Vec3 size{kFenced.width() + 2.0f * kWallThickness, kWallHeight, kWallThickness};
  solidBoxOffMesh(edge, name, base, size, kWallColour);
}

void wallAlongZ(GameObject& edge, const std::string& name, float x) {
  const Vec3 base{x, 0.0f, kFenced.centre().z};
  const Vec3 size{kWallThickness, kWallHeight, kFenced.depth()};
  solidBoxOffMesh(edge, name, base, size, kWallColour);
}

}  // namespace

void buildCityEdge(GameObject& root) {
  GameObject& edge = group(root.scene(), "CityEdge", &root);
  const float half = kWallThickness * 0.5f;
  wallAlongX(edge, "EdgeWallSouth", kFenced.z0 - half);
  wallAlongX(edge, "EdgeWallNorth", kFenced.z1 + half);
  wallAlongZ(edge, "EdgeWallWest", kFenced.x0 - half);
  wallAlongZ(edge, "EdgeWallEast", kFenced.x1 + half);
}

}  // namespace bd::scenes::city
