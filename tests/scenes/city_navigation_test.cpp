#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "city_fixture.h"
#include "engine/render/mesh_renderer.h"
#include "scenes/city/city_plan.h"

namespace bd::city_test {
namespace {

// Recast samples the ground on a grid of 0.2 m steps, so the mesh may float a little over it.
constexpr Vec3 kOnMesh{0.3f, 0.6f, 0.3f};

struct NamedRoute {
  std::string name;
  std::vector<Vec3> points;
  bool closed;
};

std::vector<Vec3> positionsOf(const std::vector<GameObject*>& marks) {
  std::vector<Vec3> points;
  for (const GameObject* mark : marks) {
    points.push_back(mark->position());
  }
  return points;
}

std::vector<NamedRoute> everyRoute(const scenes::CityPlaces& places) {
  std::vector<NamedRoute> routes;
  for (size_t i = 0; i < places.patrolRoutes.size(); ++i) {
    routes.push_back({"patrol " + std::to_string(i), positionsOf(places.patrolRoutes[i]), true});
  }
  for (size_t i = 0; i < places.strollRoutes.size(); ++i) {
    routes.push_back({"stroll " + std::to_string(i), positionsOf(places.strollRoutes[i]), false});
  }
  for (size_t i = 0; i < places.trafficLoops.size(); ++i) {
    routes.push_back({"traffic " + std::to_string(i), places.trafficLoops[i], true});
  }
  return routes;
}

using CityNavigationTest = CityTest;

TEST_F(CityNavigationTest, MeshIsBuiltOverTheWholeLayout) {
  nav::NavWorld& nav = city().nav();
  ASSERT_TRUE(nav.ensureMesh());
  EXPECT_GT(nav.polygonCount(), 0);
  std::cout << "city navigation mesh: " << nav.polygonCount() << " polygons in "
            << nav.lastBuildMilliseconds() << " ms; "
            << city().scene().findAll<render::MeshRenderer>().size() << " renderers, "
            << city().scene().inSceneOrder().size() << " objects\n";
  // The corners of the city, just inside the ring road, are walkable.
  for (const Vec3 corner : {Vec3(8.0f, 0.0f, 8.0f), Vec3(492.0f, 0.0f, 492.0f)}) {
    EXPECT_TRUE(nav.nearestPoint(corner, kOnMesh).has_value()) << corner.x << "," << corner.z;
  }
}

TEST_F(CityNavigationTest, EveryRoutePointLiesOnTheMeshAndLeadsToTheNext) {
  nav::NavWorld& nav = city().nav();
  for (const NamedRoute& route : everyRoute(places())) {
    SCOPED_TRACE(route.name);
    ASSERT_GE(route.points.size(), 3u);
    for (size_t i = 0; i < route.points.size(); ++i) {
      const Vec3 here = route.points[i];
      const auto onMesh = nav.nearestPoint(here, kOnMesh);
      ASSERT_TRUE(onMesh.has_value()) << "point " << i << " at " << here.x << "," << here.y << ","
                                      << here.z << " is off the mesh";
      EXPECT_LT(glm::distance(Vec2(onMesh->x, onMesh->z), Vec2(here.x, here.z)), 0.1f)
          << "point " << i;
      const bool last = i + 1 == route.points.size();
      if (last && !route.closed) {
        continue;
      }
      const Vec3 next = route.points[last ? 0 : i + 1];
      EXPECT_TRUE(nav.pathLength(here, next).has_value()) << "no way from point " << i;
    }
  }
}

// Everything the player is sent to can be walked to from the start: up the ramps to the
// plateau, through the park gates, out to the airfield.
TEST_F(CityNavigationTest, EveryPlaceCanBeWalkedToFromTheStart) {
  nav::NavWorld& nav = city().nav();
  const Vec3 start = places().playerStart;
  std::vector<std::pair<std::string, Vec3>> goals;
  for (const GameObject* key : places().keys) {
    goals.emplace_back(key->name(), key->position());
  }
  for (const GameObject* life : places().lifePickups) {
    goals.emplace_back(life->name(), life->position());
  }
  for (const scenes::TeleportPlaces& pad : places().teleports) {
    goals.emplace_back(pad.entry->name(), pad.entry->position());
    goals.emplace_back(pad.destination->name(), pad.destination->position());
  }
  for (size_t i = 0; i < places().guardPosts.size(); ++i) {
    goals.emplace_back("guard post " + std::to_string(i), places().guardPosts[i]);
  }
  goals.emplace_back("save icon", places().saveIcon->position());
  // The meal stand's counter stands in the middle of its volume: one eats standing at it.
  constexpr float kBesideTheCounter = 2.4f;
  goals.emplace_back("meal stand", places().mealStand->position());
  for (const auto& [name, goal] : goals) {
    const std::vector<Vec3> path = nav.findPath(start, goal);
    ASSERT_FALSE(path.empty()) << "no way to " << name;
    const float reach = name == "meal stand" ? kBesideTheCounter : 1.0f;
    EXPECT_LT(glm::distance(Vec2(path.back().x, path.back().z), Vec2(goal.x, goal.z)), reach)
        << name;
    EXPECT_LT(std::abs(path.back().y - goal.y), 2.0f) << name << " is reached at another level";
  }
}

// The ramps are wedges of triangles, for physics and for the mesh alike: both must find the
// slope half way up, not the ground under it nor the plateau's top.
TEST_F(CityNavigationTest, RampsClimbToThePlateau) {
  const scenes::city::Area top = scenes::city::plateauArea();
  const float halfway =
      scenes::city::kKerbHeight + (scenes::city::kRaisedHeight - scenes::city::kKerbHeight) * 0.5f;
  for (const float x : scenes::city::kRampCentresX) {
    SCOPED_TRACE(x);
    const Vec3 middle{x, 0.0f, top.z1 - scenes::city::kRampLength * 0.5f};
    const auto hit = city().physics().rayCast(middle + Vec3(0.0f, 50.0f, 0.0f), -math::kUp);
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->point.y, halfway, 0.05f);
    EXPECT_GT(hit->normal.y, 0.95f) << "a gentle slope";
    EXPECT_GT(hit->normal.z, 0.1f) << "facing the street it climbs from";

    const auto onMesh = city().nav().nearestPoint(middle + Vec3(0.0f, halfway, 0.0f), kOnMesh);
    ASSERT_TRUE(onMesh.has_value());
    EXPECT_NEAR(onMesh->y, halfway, 0.5f);
    const Vec3 foot{x, scenes::city::kKerbHeight, top.z1 + 1.0f};
    const Vec3 onTop{x, scenes::city::kRaisedHeight, top.z1 - scenes::city::kRampLength - 3.0f};
    const auto length = city().nav().pathLength(foot, onTop);
    ASSERT_TRUE(length.has_value());
    EXPECT_LT(*length, scenes::city::kRampLength + 10.0f) << "straight up the ramp";
  }
}

}  // namespace
}  // namespace bd::city_test
