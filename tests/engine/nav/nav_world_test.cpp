#include <gtest/gtest.h>

#include <vector>

#include "nav_test_scene.h"

namespace bd::nav_test {
namespace {

// Adds up the legs between neighbouring corners; an empty path or a single corner gives 0.
float lengthOf(const std::vector<Vec3>& corners) {
  float length = 0.0f;
  for (size_t i = 1; i < corners.size(); ++i) {
    length += glm::distance(corners[i - 1], corners[i]);
  }
  return length;
}

using NavWorldTest = NavTest;

TEST_F(NavWorldTest, PathGoesRoundTheWall) {
  startWith(buildFloorWithWall);
  const std::vector<Vec3> path = world().findPath(kStart, kGoal);

  ASSERT_GE(path.size(), 3u) << "a straight line would cross the wall";
  EXPECT_NEAR(path.front().z, kStart.z, 0.1f);
  EXPECT_NEAR(path.back().z, kGoal.z, 0.1f);
  for (const Vec3& corner : path) {
    EXPECT_NEAR(corner.y, 0.0f, 0.3f) << "on the floor";
  }
  // Round the end of the wall and back: at least the two diagonals to its end.
  EXPECT_GT(lengthOf(path), 2.0f * std::hypot(kWallHalfLength, kGoal.z) - 0.5f);
  ASSERT_TRUE(world().pathLength(kStart, kGoal).has_value());
  // The length must be that of the path findPath() returns, not a separate estimate by the search.
  EXPECT_FLOAT_EQ(*world().pathLength(kStart, kGoal), lengthOf(path));
  EXPECT_GT(world().polygonCount(), 0);
}

TEST_F(NavWorldTest, NearestPointLiesOnTheFloorAndNotInTheWall) {
  startWith(buildFloorWithWall);
  // Asked from 1 m above the floor: x and z must stay as given while y drops to the surface.
  const auto onFloor = world().nearestPoint({5.0f, 1.0f, -15.0f});
  ASSERT_TRUE(onFloor.has_value());
  EXPECT_NEAR(onFloor->x, 5.0f, 0.01f);
  EXPECT_NEAR(onFloor->y, 0.0f, 0.3f);
  EXPECT_NEAR(onFloor->z, -15.0f, 0.01f);

  // Inside the wall the closest walkable ground is beside it, the agent's radius away.
  const auto beside = world().nearestPoint({0.0f, 0.0f, 0.0f});
  ASSERT_TRUE(beside.has_value());
  // The wall's face is at |z| = 0.5, and 0.3 m more must be kept clear, so 0.8 at the least.
  // Either side of the wall will do.
  EXPECT_GE(std::abs(beside->z), 0.5f + 0.3f);

  EXPECT_FALSE(world().nearestPoint({100.0f, 0.0f, 100.0f}).has_value()) << "far off the floor";
}

TEST_F(NavWorldTest, OnlySourcesEnabledOnActiveObjectsCount) {
  enum class Off { None, Component, Object };
  for (Off off : {Off::None, Off::Component, Off::Object}) {
    SCOPED_TRACE(static_cast<int>(off));
    scenes = SceneList();
    startWith([&](Scene& s) {
      buildFloor(s);
      nav::NavMeshSource& wall = addBox(s, "wall", {0.0f, 1.5f, 0.0f}, {20.0f, 3.0f, 1.0f});
      if (off == Off::Component) {
        wall.setEnabled(false);
      } else if (off == Off::Object) {
        wall.gameObject().setActive(false);
      }
    });
    const std::vector<Vec3> path = world().findPath(kStart, kGoal);
    // Without this an empty path would pass as "not straight" in the case where the wall stands.
    ASSERT_FALSE(path.empty());
    // Works both ways: 2 corners are required when the wall is off and forbidden when it is on.
    EXPECT_EQ(path.size() == 2u, off != Off::None) << "straight only without the wall";
    engine.reset();
  }
}

TEST_F(NavWorldTest, RebuildTakesUpChangedSources) {
  startWith(buildFloorWithWall);
  ASSERT_GT(world().findPath(kStart, kGoal).size(), 2u);

  scene().findByName("wall")->setActive(false);
  EXPECT_GT(world().findPath(kStart, kGoal).size(), 2u) << "built meshes stay until rebuilt";
  world().rebuild();
  EXPECT_EQ(world().findPath(kStart, kGoal).size(), 2u);
}

TEST_F(NavWorldTest, EachSceneGetsItsOwnMesh) {
  addScene("Walled", buildFloorWithWall);
  addScene("Open", buildFloor);
  addScene("Empty", [](Scene&) {});
  start();
  // start() opens the scene added first, the walled one.
  ASSERT_GT(world().findPath(kStart, kGoal).size(), 2u);

  engine->requestLoad("Open");
  engine->loadRequestedNow();
  EXPECT_EQ(world().findPath(kStart, kGoal).size(), 2u);

  engine->requestLoad("Empty");
  engine->loadRequestedNow();
  // With no sources there is no mesh, and the queries must come back empty rather than answer from
  // the scene before.
  EXPECT_FALSE(world().ensureMesh());
  EXPECT_TRUE(world().findPath(kStart, kGoal).empty());
  EXPECT_FALSE(world().nearestPoint(kStart).has_value());
}

// The crowd looks for shortcuts on a schedule of frames; a scene loaded after some frames of
// another must keep the schedule of a new engine, or a replayed run takes other corners.
TEST_F(NavWorldTest, TheShortcutScheduleStartsOverWithEachScene) {
  addScene("Walk", [](Scene& s) {
    buildFloorWithWall(s);
    s.create("walker").add<nav::NavAgent>().SetDestination(kGoal);
  });
  const auto schedule = [this] {
    std::vector<bool> looks;
    for (int i = 0; i < 8; ++i) {
      frames(1);
      looks.push_back(world().looksForShortcuts(0));
    }
    return looks;
  };
  start();
  const std::vector<bool> fresh = schedule();
  for (int before : {1, 2, 3}) {
    engine->requestLoad("Walk");
    engine->loadRequestedNow();
    frames(before);
    engine->requestLoad("Walk");
    engine->loadRequestedNow();
    EXPECT_EQ(schedule(), fresh) << "after a load that ran " << before << " frames";
  }
}

// Faces walk from the side where their corners run clockwise, as in the rest of the engine.
TEST_F(NavWorldTest, TriangleSourcesAreWalkableFromTheirFrontOnly) {
  const std::vector<Vec3> corners = {
      {-20.0f, 0.0f, -20.0f}, {-20.0f, 0.0f, 20.0f}, {20.0f, 0.0f, 20.0f}, {20.0f, 0.0f, -20.0f}};
  struct Case {
    std::vector<int> indices;
    bool walkable;
  };
  // The second case swaps the last two indices of each triangle, which turns the same faces over.
  // In the third, index 7 is past the four points.
  const Case cases[] = {
      {{0, 1, 2, 0, 2, 3}, true},
      {{0, 2, 1, 0, 3, 2}, false},
      {{0, 1, 7, 0, 2, 3}, true},  // a triangle past the points is dropped, the other stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.walkable);
    scenes = SceneList();
    startWith([&](Scene& s) {
      auto& floor = s.create("floor").add<nav::NavMeshSource>();
      floor.shape = nav::SourceShape::Triangles;
      floor.points = corners;
      floor.indices = c.indices;
    });
    // The point (5, -5) lies in the triangle 0, 2, 3, the one that survives in the third case; a
    // point with z greater than x would fall in the dropped half.
    EXPECT_EQ(world().nearestPoint({5.0f, 0.0f, -5.0f}).has_value(), c.walkable);
    engine.reset();
  }
}

TEST_F(NavWorldTest, BoxesFollowTheirObjectsTransform) {
  startWith([](Scene& s) {
    buildFloor(s);
    // A wall along z, turned a quarter about y, blocks the way as the one along x would.
    nav::NavMeshSource& wall = addBox(s, "wall", {0.0f, 1.5f, 0.0f}, {1.0f, 3.0f, 20.0f});
    wall.gameObject().setEulerAngles({0.0f, 90.0f, 0.0f});
  });
  EXPECT_GT(world().findPath(kStart, kGoal).size(), 2u);
  // Unturned, the wall would run from z = -10 to 10 at x = 0 and cut this line at z = -5. Turned,
  // it covers only |z| <= 0.5.
  EXPECT_EQ(world().findPath({-8.0f, 0.0f, -5.0f}, {8.0f, 0.0f, -5.0f}).size(), 2u)
      << "unturned, it would stand in this way";
}

}  // namespace
}  // namespace bd::nav_test
