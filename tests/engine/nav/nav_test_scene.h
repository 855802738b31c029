#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "../core/engine_fixture.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_area_volume.h"
#include "engine/nav/nav_mesh_source.h"
#include "engine/nav/nav_types.h"
#include "engine/nav/nav_world.h"

namespace bd::nav_test {

// A 40 x 40 m floor whose top is at y = 0, cut across the middle by a wall from x = -10 to 10,
// so the straight way from z = -8 to z = 8 is blocked.
inline constexpr Vec3 kStart{0.0f, 0.0f, -8.0f};
inline constexpr Vec3 kGoal{0.0f, 0.0f, 8.0f};
inline constexpr float kWallHalfLength = 10.0f;

inline nav::NavMeshSource& addBox(Scene& scene, const std::string& name, Vec3 position, Vec3 size) {
  GameObject& object = scene.create(name);
  object.setPosition(position);
  auto& source = object.add<nav::NavMeshSource>();
  source.size = size;
  return source;
}

inline void buildFloor(Scene& scene) {
  addBox(scene, "floor", {0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f});
}

inline void buildFloorWithWall(Scene& scene) {
  buildFloor(scene);
  addBox(scene, "wall", {0.0f, 1.5f, 0.0f}, {2.0f * kWallHalfLength, 3.0f, 1.0f});
}

// An L of road, 4 m wide, over the floor: up the west side from z = -15 to 15, then east along
// the north side to x = 15. Everything else is grass.
inline constexpr int kRoadArea = 1;
inline constexpr uint32_t kRoadMask = 1u << kRoadArea;
inline constexpr Vec3 kRoadStart{-13.0f, 0.0f, -13.0f};
inline constexpr Vec3 kRoadEnd{13.0f, 0.0f, 13.0f};
struct RoadLeg {
  Vec3 centre;
  Vec3 size;
};
inline constexpr RoadLeg kRoadLegs[] = {{{-13.0f, 0.0f, 0.0f}, {4.0f, 1.0f, 30.0f}},
                                        {{0.0f, 0.0f, 13.0f}, {30.0f, 1.0f, 4.0f}}};

inline nav::NavAreaVolume& addArea(Scene& scene, const std::string& name, Vec3 position, Vec3 size,
                                   int area) {
  GameObject& object = scene.create(name);
  object.setPosition(position);
  auto& volume = object.add<nav::NavAreaVolume>();
  volume.size = size;
  volume.area = area;
  return volume;
}

inline void buildFloorWithRoad(Scene& scene, int area = kRoadArea) {
  buildFloor(scene);
  for (const RoadLeg& leg : kRoadLegs) {
    addArea(scene, "road", leg.centre, leg.size, area);
  }
}

// On one of the road's legs, with `slack` to spare across the ground.
inline bool onRoad(Vec3 point, float slack) {
  for (const RoadLeg& leg : kRoadLegs) {
    if (std::abs(point.x - leg.centre.x) <= leg.size.x * 0.5f + slack &&
        std::abs(point.z - leg.centre.z) <= leg.size.z * 0.5f + slack) {
      return true;
    }
  }
  return false;
}

// Recast samples heights on a grid of its cell height, so points on the mesh may sit that much
// above the floor; positions are compared across the ground.
inline float flatDistance(Vec3 a, Vec3 b) {
  return glm::distance(Vec2(a.x, a.z), Vec2(b.x, b.z));
}

class NavTest : public core_test::EngineTest {
 protected:
  NavTest() { nav::describeNavTypes(types); }

  nav::NavWorld& world() { return engine->system<nav::NavWorld>(); }

  // Agents are made by the scene, so that they join the crowd as a loading scene's would.
  nav::NavAgent& startWithAgent(Vec3 at = kStart) {
    nav::NavAgent* made = nullptr;
    startWith([&](Scene& s) {
      buildFloorWithWall(s);
      GameObject& walker = s.create("walker");
      walker.setPosition(at);
      made = &walker.add<nav::NavAgent>();
    });
    frames(1);
    return *made;
  }

  // Frames until the agent stops moving, at most `limit`; the frames it took.
  int walk(const nav::NavAgent& agent, int limit = 60 * 30) {
    int taken = 0;
    while (agent.moving() && taken < limit) {
      frames(1);
      ++taken;
    }
    return taken;
  }
};

}  // namespace bd::nav_test
