// Nothing solid stands where cars drive: on the roads or just over their kerbs, nor on the street
// race's line round the ring. The roads, the racing line and the checkpoints come from the city's
// own plan and data file, so a road or a checkpoint moved there is checked where it now is.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "city_fixture.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "scenes/cast.h"
#include "scenes/city/city_data.h"
#include "scenes/city/city_plan.h"

namespace bd::city_test {
namespace {

using scenes::city::Area;
using scenes::city::kKerbClearance;
using scenes::city::kKerbHeight;
using scenes::city::kRacingLine;
using scenes::city::kRingWidth;

// Lower than this a car's body meets it; the kerbs and slabs below it are rolled over.
constexpr float kCarRoof = 3.0f;

struct Solid {
  const GameObject* object;
  Vec3 low;
  Vec3 high;

  // The distance on the ground from `p` to the thing's footprint, 0 inside it.
  float groundDistance(Vec2 p) const {
    const float dx = std::max({low.x - p.x, 0.0f, p.x - high.x});
    const float dz = std::max({low.z - p.y, 0.0f, p.y - high.z});
    return std::hypot(dx, dz);
  }
  bool overlaps(const Area& a) const {
    return high.x > a.x0 && low.x < a.x1 && high.z > a.z0 && low.z < a.z1;
  }
};

std::vector<Vec3> localCorners(const Collider& collider) {
  Vec3 half{0.0f};
  if (const auto* box = dynamic_cast<const physics::BoxCollider*>(&collider)) {
    half = box->size * 0.5f;
  } else if (const auto* ball = dynamic_cast<const physics::SphereCollider*>(&collider)) {
    half = Vec3(ball->radius);
  } else if (const auto* capsule = dynamic_cast<const physics::CapsuleCollider*>(&collider)) {
    half = {capsule->radius, std::max(capsule->height * 0.5f, capsule->radius), capsule->radius};
  } else if (const auto* mesh = dynamic_cast<const physics::MeshCollider*>(&collider)) {
    return mesh->vertices;
  }
  std::vector<Vec3> corners;
  for (int k = 0; k < 8; ++k) {
    corners.push_back(collider.centre + Vec3((k & 1) != 0 ? half.x : -half.x,
                                             (k & 2) != 0 ? half.y : -half.y,
                                             (k & 4) != 0 ? half.z : -half.z));
  }
  return corners;
}

bool carriedByABody(const GameObject& object) {
  for (const GameObject* at = &object; at != nullptr; at = at->parent()) {
    if (at->get<physics::RigidBody>() != nullptr) {
      return true;
    }
  }
  return false;
}

// Every fixed collider of the city that a car's body would meet, shown or hidden (the race's
// pieces wait hidden), as its box along the world axes.
std::vector<Solid> solidsInTheWay(Scene& scene) {
  std::vector<Solid> solids;
  for (const Collider* collider : scene.findAll<Collider>()) {
    const GameObject& object = collider->gameObject();
    if (collider->isTrigger || carriedByABody(object)) {
      continue;
    }
    const glm::mat4 world = object.worldMatrix();
    Solid solid{&object, Vec3(1e9f), Vec3(-1e9f)};
    for (const Vec3& corner : localCorners(*collider)) {
      const Vec3 at = Vec3(world * glm::vec4(corner, 1.0f));
      solid.low = glm::min(solid.low, at);
      solid.high = glm::max(solid.high, at);
    }
    if (solid.high.y > kKerbHeight + 0.01f && solid.low.y < kCarRoof) {
      solids.push_back(solid);
    }
  }
  return solids;
}

std::string describe(const Solid& solid) {
  std::ostringstream out;
  out << solid.object->name() << " from (" << solid.low.x << ", " << solid.low.z << ") to ("
      << solid.high.x << ", " << solid.high.z << ")";
  return out.str();
}

Area widened(const Area& a, float by) {
  return a.inset(-by);
}

Vec2 ground(Vec3 p) {
  return {p.x, p.z};
}

// A place on the ring's centre line moved across to the racers' line, towards the city.
Vec2 onTheRacingLine(const scenes::city::Placed& at) {
  return ground(at.at + math::angleAxis(at.heading, math::kUp) * Vec3(-kRacingLine, 0.0f, 0.0f));
}

void sampleStraight(Vec2 from, Vec2 to, std::vector<Vec2>& out) {
  const int steps = std::max(1, static_cast<int>(glm::distance(from, to) / 0.25f));
  for (int k = 0; k <= steps; ++k) {
    out.push_back(glm::mix(from, to, static_cast<float>(k) / static_cast<float>(steps)));
  }
}

// Through a corner of the ring the line is the arc tangent to both sides whose apex clips the
// inner kerb's corner: the tightest line a driver takes without leaving the road there.
float apexRadius() {
  const float toInnerEdge = kRingWidth * 0.5f - kRacingLine;
  return toInnerEdge / (1.0f - std::sqrt(0.5f));
}

void sampleCorner(Vec2 from, Vec2 corner, Vec2 to, std::vector<Vec2>& out) {
  const float r = apexRadius();
  const Vec2 in = glm::normalize(corner - from);
  const Vec2 outward = glm::normalize(to - corner);
  ASSERT_GT(glm::distance(from, corner), r) << "a checkpoint lies inside a corner";
  ASSERT_GT(glm::distance(corner, to), r) << "a checkpoint lies inside a corner";
  sampleStraight(from, corner - in * r, out);
  const Vec2 centre = corner - in * r + outward * r;
  for (int k = 0; k <= 40; ++k) {
    const float t = static_cast<float>(k) / 40.0f * glm::half_pi<float>();
    out.push_back(centre + r * (-outward * std::cos(t) + in * std::sin(t)));
  }
  sampleStraight(corner + outward * r, to, out);
}

// Whether x is that of the racing line along the ring's west or east side.
bool onASideAlongZ(float x) {
  using scenes::city::kLines;
  return std::abs(x - (kLines.front() + kRacingLine)) < 0.01f ||
         std::abs(x - (kLines.back() - kRacingLine)) < 0.01f;
}

// From the start line through every checkpoint in order: along a side of the ring, or round the
// one corner between two sides.
void raceLine(const scenes::city::CityData& data, std::vector<Vec2>& line) {
  std::vector<Vec2> ways{onTheRacingLine(data.raceStartLine)};
  for (const scenes::city::Placed& checkpoint : data.checkpoints) {
    ways.push_back(onTheRacingLine(checkpoint));
  }
  for (size_t k = 1; k < ways.size(); ++k) {
    const Vec2 a = ways[k - 1];
    const Vec2 b = ways[k];
    if (std::abs(a.x - b.x) < 0.01f || std::abs(a.y - b.y) < 0.01f) {
      sampleStraight(a, b, line);
      continue;
    }
    // One side along z (the west or east one) and one along x: the corner lies on both.
    const bool aAlongZ = onASideAlongZ(a.x);
    ASSERT_NE(aAlongZ, onASideAlongZ(b.x))
        << "checkpoints " << k - 1 << " and " << k << " lie more than one corner apart";
    const Vec2 corner = aAlongZ ? Vec2(a.x, b.y) : Vec2(b.x, a.y);
    sampleCorner(a, corner, b, line);
  }
}

float widestCarHalfWidth() {
  float widest = 0.0f;
  for (const scenes::CarKind& car : scenes::shippedCast().cars) {
    widest = std::max(widest, car.model.body.x * 0.5f);
  }
  return widest;
}

using DrivingLinesTest = CityTest;

TEST_F(DrivingLinesTest, NothingSolidOnTheRoadsOrWithinTheKerbClearanceBesideThem) {
  std::vector<Area> roads = scenes::city::streetAreas();
  for (const Area& side : scenes::city::ringRoadSides()) {
    roads.push_back(side);
  }
  const std::vector<Solid> solids = solidsInTheWay(city().scene());
  ASSERT_FALSE(solids.empty());
  for (const Area& road : roads) {
    const Area driven = widened(road, kKerbClearance);
    for (const Solid& solid : solids) {
      EXPECT_FALSE(solid.overlaps(driven))
          << describe(solid) << " is in the way of the road from (" << road.x0 << ", " << road.z0
          << ") to (" << road.x1 << ", " << road.z1 << ")";
    }
  }
}

TEST_F(DrivingLinesTest, NothingSolidWithinACarsWidthOfTheRaceLine) {
  const scenes::city::CityData data = scenes::city::loadCityData(city().engine->options().assets);
  std::vector<Vec2> line;
  ASSERT_NO_FATAL_FAILURE(raceLine(data, line));
  ASSERT_GT(line.size(), 1000u);
  const float reach = widestCarHalfWidth() + 0.5f;
  for (const Solid& solid : solidsInTheWay(city().scene())) {
    const auto nearest = std::min_element(line.begin(), line.end(), [&solid](Vec2 a, Vec2 b) {
      return solid.groundDistance(a) < solid.groundDistance(b);
    });
    EXPECT_GT(solid.groundDistance(*nearest), reach)
        << describe(solid) << " is in the way at (" << nearest->x << ", " << nearest->y << ")";
  }
}

}  // namespace
}  // namespace bd::city_test
