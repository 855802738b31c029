#pragma once

#include <DetourCrowd.h>

#include <cstdint>

#include "engine/core/component.h"
#include "engine/math/types.h"
#include "engine/nav/nav_areas.h"

namespace bd::nav {

class NavWorld;

inline constexpr int kMinAvoidancePriority = 1;
inline constexpr int kMaxAvoidancePriority = 99;
// Detour slows an agent down ever more as it nears its target, so "there" needs some slack.
inline constexpr float kArrivalTolerance = 0.05f;

// Walks its object over the scene's navigation mesh with the crowd. Changing `destination` (or
// calling SetDestination) sends it on its way; within `stoppingDistance` of the destination it
// stops and stays. `isStopped` holds it still without forgetting where it was going. It walks,
// is put down and heads only for the areas whose bits are set in `areaMask` (bit k for area k).
class NavAgent : public Component {
 public:
  Vec3 destination{0.0f, 0.0f, 0.0f};
  float speed = 3.5f;           // metres per second
  float acceleration = 8.0f;    // metres per second squared
  float angularSpeed = 120.0f;  // degrees per second
  float stoppingDistance = 0.0f;
  bool isStopped = false;
  int avoidancePriority = 50;  // 1 (others give way) to 99 (gives way to all)
  float radius = 0.4f;
  float height = 2.0f;
  uint32_t areaMask = kAllAreas;

  void SetDestination(Vec3 target);
  // Along the path to the destination; 0 before any destination, infinite when it cannot be
  // reached.
  float remainingDistance() const;
  // On the way to a destination that it has not reached yet.
  bool moving() const { return moving_; }
  Vec3 velocity() const;

  static void describe(TypeBuilder<NavAgent>& type);
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  // Kept by the world.
  bool inCrowd() const { return index_ >= 0; }
  int crowdIndex() const { return index_; }
  // The mask it was put into the crowd with.
  uint32_t crowdMask() const { return crowdMask_; }
  // `filter` is the crowd's query filter for its mask; below 0 when the crowd has none for it.
  void enterCrowd(dtCrowd& crowd, int filter);
  void leftCrowd();
  void pushToCrowd(NavWorld& world);
  void followCrowd(NavWorld& world, float dt);

 private:
  dtCrowdAgentParams crowdParams() const;
  void retarget(NavWorld& world);
  void applyHold();
  void turnTowards(Vec3 motion, float dt);
  bool reached(NavWorld& world, Vec3 position) const;
  void halt();

  dtCrowd* crowd_ = nullptr;  // the world's, while in it
  int index_ = -1;
  int filter_ = 0;
  uint32_t crowdMask_ = kAllAreas;
  Vec3 requested_{0.0f, 0.0f, 0.0f};  // the destination last taken up
  bool hasDestination_ = false;
  bool requestPending_ = false;
  bool moving_ = false;
  bool held_ = false;
  bool reportedFull_ = false;
  dtPolyRef targetPolygon_ = 0;
  Vec3 target_{0.0f, 0.0f, 0.0f};  // the destination on the mesh
};

}  // namespace bd::nav
