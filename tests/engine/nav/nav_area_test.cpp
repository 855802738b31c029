#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/nav/nav_areas.h"
#include "nav_test_scene.h"

namespace bd::nav_test {
namespace {

constexpr float kAgentRadius = 0.4f;
constexpr float kSampleStep = 0.25f;

// The corners of a path and points between them, so that a leg cutting a corner shows.
std::vector<Vec3> alongPath(const std::vector<Vec3>& corners) {
  std::vector<Vec3> points;
  for (size_t i = 1; i < corners.size(); ++i) {
    const float length = glm::distance(corners[i - 1], corners[i]);
    const int steps = std::max(1, static_cast<int>(length / kSampleStep));
    for (int step = 0; step <= steps; ++step) {
      points.push_back(glm::mix(corners[i - 1], corners[i], static_cast<float>(step) / steps));
    }
  }
  return points;
}

bool allOnRoad(const std::vector<Vec3>& points) {
  return std::all_of(points.begin(), points.end(), [](Vec3 p) { return onRoad(p, kAgentRadius); });
}

class NavAreaTest : public NavTest {
 protected:
  nav::NavAgent& startWithAgentOnRoadScene(Vec3 at, uint32_t mask) {
    nav::NavAgent* made = nullptr;
    startWith([&](Scene& s) {
      buildFloorWithRoad(s);
      GameObject& driver = s.create("driver");
      driver.setPosition(at);
      made = &driver.add<nav::NavAgent>();
      made->areaMask = mask;
    });
    frames(1);
    return *made;
  }

  // Every place the agent stood on its way, until it stopped.
  std::vector<Vec3> walkTo(nav::NavAgent& agent, Vec3 goal) {
    agent.SetDestination(goal);
    std::vector<Vec3> walked;
    for (int i = 0; i < 60 * 40 && (agent.moving() || i == 0); ++i) {
      frames(1);
      walked.push_back(agent.gameObject().position());
    }
    return walked;
  }
};

TEST_F(NavAreaTest, AnAgentKeptToTheRoadFollowsItRoundTheCorner) {
  nav::NavAgent& agent = startWithAgentOnRoadScene(kRoadStart, kRoadMask);
  const std::vector<Vec3> path = world().findPath(kRoadStart, kRoadEnd, kRoadMask);
  ASSERT_GE(path.size(), 3u) << "it turns at the corner";
  EXPECT_TRUE(allOnRoad(alongPath(path)));
  // By the inner corner of the L at the least, which the straight line misses by far.
  EXPECT_GT(*world().pathLength(kRoadStart, kRoadEnd, kRoadMask),
            2.0f * std::hypot(2.0f, 24.0f) - 0.5f);

  const std::vector<Vec3> walked = walkTo(agent, kRoadEnd);
  EXPECT_FALSE(agent.moving()) << "it got there";
  EXPECT_LT(flatDistance(agent.gameObject().position(), kRoadEnd), 0.1f);
  for (const Vec3& at : walked) {
    ASSERT_TRUE(onRoad(at, kAgentRadius)) << at.x << ", " << at.z;
  }
}

// Detour's search measures between the midpoints of polygon edges, so the path it plans may hug
// the road too; the crowd straightens it as the agent walks.
TEST_F(NavAreaTest, AnAgentWithTheDefaultMaskCutsAcross) {
  nav::NavAgent& agent = startWithAgentOnRoadScene(kRoadStart, nav::kAllAreas);
  const std::vector<Vec3> walked = walkTo(agent, kRoadEnd);
  EXPECT_FALSE(agent.moving());
  EXPECT_LT(flatDistance(agent.gameObject().position(), kRoadEnd), 0.1f);
  EXPECT_TRUE(std::any_of(walked.begin(), walked.end(), [](Vec3 p) { return !onRoad(p, 3.0f); }))
      << "well out on the grass";
}

// Put down on the grass three metres off the west leg, whose edge is at x = -11, or kept to the
// road only once it stands there: either way it ends up on the road's edge and goes on there.
TEST_F(NavAreaTest, AnAgentKeptToTheRoadIsPutDownOnTheNearestRoad) {
  const Vec3 onGrass{-8.0f, 0.0f, 0.0f};
  for (bool maskedFromTheStart : {true, false}) {
    SCOPED_TRACE(maskedFromTheStart);
    scenes = SceneList();
    nav::NavAgent& agent =
        startWithAgentOnRoadScene(onGrass, maskedFromTheStart ? kRoadMask : nav::kAllAreas);
    if (!maskedFromTheStart) {
      EXPECT_LT(flatDistance(agent.gameObject().position(), onGrass), 0.01f);
      agent.areaMask = kRoadMask;
      frames(1);
    }
    EXPECT_LT(flatDistance(agent.gameObject().position(), {-11.0f, 0.0f, 0.0f}), 0.3f);

    // A destination on the grass within the search extents of the road is taken to the road
    // beside it.
    walkTo(agent, {-9.5f, 0.0f, 6.0f});
    // The crowd keeps agents off the edges of what they may walk, so it stops short of the edge.
    EXPECT_LT(flatDistance(agent.gameObject().position(), {-11.0f, 0.0f, 6.0f}), kAgentRadius);
    engine.reset();
  }
}

TEST_F(NavAreaTest, APlaceWithNoRoadNearIsUnreachable) {
  const Vec3 midField{5.0f, 0.0f, 0.0f};  // six metres from the nearest road
  nav::NavAgent& agent = startWithAgentOnRoadScene(kRoadStart, kRoadMask);
  EXPECT_FALSE(world().nearestPoint(midField, nav::kSearchExtents, kRoadMask).has_value());
  EXPECT_TRUE(world().findPath(kRoadStart, midField, kRoadMask).empty());
  EXPECT_FALSE(world().pathLength(kRoadStart, midField, kRoadMask).has_value());
  EXPECT_FALSE(world().findPath(kRoadStart, midField).empty()) << "walkers get there";

  agent.SetDestination(midField);
  frames(30);
  EXPECT_FALSE(agent.moving());
  EXPECT_EQ(agent.remainingDistance(), std::numeric_limits<float>::infinity());
  EXPECT_LT(flatDistance(agent.gameObject().position(), kRoadStart), 0.01f) << "it stays put";
}

TEST_F(NavAreaTest, AnAgentThatMayWalkNoAreaStandsStill) {
  nav::NavAgent& agent = startWithAgentOnRoadScene(kRoadStart, 0u);
  agent.SetDestination(kRoadEnd);
  frames(30);
  EXPECT_FALSE(agent.moving());
  EXPECT_EQ(agent.remainingDistance(), std::numeric_limits<float>::infinity());
  EXPECT_LT(flatDistance(agent.gameObject().position(), kRoadStart), 0.01f);
}

// The crowd has a filter for the full mask and fifteen more; an agent with yet another mask
// waits until one is given up.
TEST_F(NavAreaTest, AgentsShareTheCrowdsFiltersOutByMask) {
  constexpr int kMasks = 16;
  std::vector<nav::NavAgent*> agents;
  startWith([&](Scene& s) {
    buildFloorWithRoad(s);
    for (int i = 0; i < kMasks; ++i) {
      GameObject& driver = s.create("driver" + std::to_string(i));
      driver.setPosition(kRoadStart + Vec3(0.0f, 0.0f, 1.5f * static_cast<float>(i)));
      agents.push_back(&driver.add<nav::NavAgent>());
      agents.back()->areaMask = kRoadMask | (1u << (kRoadArea + 1 + i));
    }
  });
  frames(1);
  EXPECT_EQ(world().crowdSize(), kMasks - 1);
  EXPECT_FALSE(agents.back()->inCrowd());

  agents.front()->setEnabled(false);
  frames(1);
  EXPECT_TRUE(agents.back()->inCrowd()) << "it takes the filter given up";
  EXPECT_EQ(world().crowdSize(), kMasks - 1);
  EXPECT_TRUE(onRoad(agents.back()->gameObject().position(), kAgentRadius));
}

TEST_F(NavAreaTest, AVolumeTurnedAboutYMarksWhereItLies) {
  startWith([](Scene& s) {
    buildFloor(s);
    // Along z unturned; a quarter turn lays it along x.
    addArea(s, "road", {0.0f, 0.0f, 0.0f}, {4.0f, 1.0f, 30.0f}, kRoadArea)
        .gameObject()
        .setEulerAngles({0.0f, 90.0f, 0.0f});
  });
  const auto alongX = world().nearestPoint({10.0f, 0.0f, 0.0f}, nav::kSearchExtents, kRoadMask);
  ASSERT_TRUE(alongX.has_value());
  EXPECT_LT(flatDistance(*alongX, {10.0f, 0.0f, 0.0f}), 0.01f);
  EXPECT_FALSE(
      world().nearestPoint({0.0f, 0.0f, 10.0f}, nav::kSearchExtents, kRoadMask).has_value());
}

TEST_F(NavAreaTest, VolumesThatCannotMarkAnythingAreLeftOut) {
  using Spoil = std::function<void(nav::NavAreaVolume&)>;
  const std::pair<const char*, Spoil> spoils[] = {
      {"default area", [](nav::NavAreaVolume& v) { v.area = nav::kDefaultArea; }},
      {"negative area", [](nav::NavAreaVolume& v) { v.area = -1; }},
      {"area past the last", [](nav::NavAreaVolume& v) { v.area = nav::kMaxArea + 1; }},
      {"no width", [](nav::NavAreaVolume& v) { v.size.x = 0.0f; }},
      {"not a number", [](nav::NavAreaVolume& v) { v.size.z = std::nanf(""); }},
      {"disabled", [](nav::NavAreaVolume& v) { v.setEnabled(false); }},
      {"inactive", [](nav::NavAreaVolume& v) { v.gameObject().setActive(false); }},
  };
  for (const auto& [name, spoil] : spoils) {
    SCOPED_TRACE(name);
    scenes = SceneList();
    startWith([&](Scene& s) {
      buildFloor(s);
      spoil(addArea(s, "road", {0.0f, 0.0f, 0.0f}, {4.0f, 1.0f, 30.0f}, kRoadArea));
    });
    EXPECT_FALSE(world().nearestPoint({0.0f, 0.0f, 0.0f}, nav::kSearchExtents, kRoadMask));
    EXPECT_TRUE(world().nearestPoint({0.0f, 0.0f, 0.0f})) << "the floor is still there";
    engine.reset();
  }
}

// Detour has 16 flag bits for 32 areas: the areas a scene uses share them out.
TEST(NavAreasTest, EachUsedAreaGetsAFlagOfItsOwnWhileTheyLast) {
  std::vector<nav::NavAreaBox> boxes;
  for (int area = nav::kMaxArea; area >= 1; area -= 2) {  // 16 areas, the default not among them
    boxes.push_back({{}, 0.0f, 1.0f, area});
  }
  const nav::NavAreas areas = nav::makeNavAreas(boxes);

  uint16_t seen = areas.flags[nav::kDefaultArea];
  EXPECT_NE(seen, 0);
  for (int area = 1; area < nav::kMaxArea; area += 2) {
    const uint16_t flag = areas.flags[static_cast<size_t>(area)];
    EXPECT_EQ(std::popcount(flag), 1) << area;
    EXPECT_EQ(flag & seen, 0) << area << " shares a flag";
    EXPECT_EQ(areas.includeFlags(1u << area), flag);
    seen |= flag;
  }
  EXPECT_EQ(areas.flags[nav::kMaxArea], 0) << "no bit is left for the sixteenth";
  EXPECT_EQ(areas.boxes.size(), 15u);
  EXPECT_EQ(areas.includeFlags(nav::kAllAreas), 0xffff);
  EXPECT_EQ(areas.includeFlags(1u << 2), 0) << "an area the scene does not use";
}

}  // namespace
}  // namespace bd::nav_test
