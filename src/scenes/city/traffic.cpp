#include <cmath>
#include <vector>

#include "scenes/city/city_districts.h"
#include "scenes/city/city_plan.h"

// Where the city's cars drive and park, and where the player sets out.
namespace bd::scenes::city {
namespace {

// Way points along a side, besides its corners, about this far apart.
constexpr float kLoopSpacing = 30.0f;

// The right-hand side of travel along d, on the ground (x, z).
Vec2 rightOf(Vec2 d) {
  return {d.y, -d.x};
}

Vec3 onGround(Vec2 p) {
  return {p.x, 0.0f, p.y};
}

// A closed loop through street crossings, driven in the order given, kept to the right-hand
// lane: each corner sits where the lane coming in meets the lane going out.
std::vector<Vec3> laneLoop(const std::vector<Vec2>& crossings) {
  std::vector<Vec3> loop;
  const size_t n = crossings.size();
  for (size_t i = 0; i < n; ++i) {
    const Vec2 here = crossings[i];
    const Vec2 from = crossings[(i + n - 1) % n];
    const Vec2 next = crossings[(i + 1) % n];
    const Vec2 in = glm::normalize(here - from);
    const Vec2 out = glm::normalize(next - here);
    loop.push_back(onGround(here + (rightOf(in) + rightOf(out)) * kLaneOffset));
    const float length = glm::distance(here, next);
    const int pieces = std::max(1, static_cast<int>(std::round(length / kLoopSpacing)));
    for (int piece = 1; piece < pieces; ++piece) {
      const float along = length * static_cast<float>(piece) / static_cast<float>(pieces);
      loop.push_back(onGround(here + out * along + rightOf(out) * kLaneOffset));
    }
  }
  return loop;
}

}  // namespace

void buildTraffic(const CityData& data, CityPlaces& places) {
  const std::vector<std::vector<Vec2>> loops = {
      {{110.0f, 110.0f}, {110.0f, 290.0f}, {290.0f, 290.0f}, {290.0f, 110.0f}},
      {{200.0f, 200.0f}, {380.0f, 200.0f}, {380.0f, 380.0f}, {200.0f, 380.0f}},
      {{110.0f, 110.0f}, {380.0f, 110.0f}, {380.0f, 380.0f}, {110.0f, 380.0f}},
      {{110.0f, 200.0f}, {110.0f, 380.0f}, {200.0f, 380.0f}, {200.0f, 200.0f}},
  };
  for (const auto& crossings : loops) {
    places.trafficLoops.push_back(laneLoop(crossings));
  }

  // The car park and the player's start are placed by the city's data file.
  for (const Placed& spot : data.carSpots) {
    places.carSpots.push_back(spot.at);
    places.carHeadings.push_back(spot.heading);
  }
  places.playerStart = data.playerStart;
}

}  // namespace bd::scenes::city
