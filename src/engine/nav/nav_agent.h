#pragma once

#include <DetourCrowd.h>

#include <cstdint>
#include <optional>

#include "engine/core/component.h"
#include "engine/math/types.h"
#include "engine/nav/nav_areas.h"
#include "engine/nav/path_progress.h"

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
  // A walker that yields steers round a body that the simulation moves (a car standing in its
  // way), and never steps into one: where there is no way round it waits until the way is clear,
  // instead of shoving the body along as its kinematic body would. One that does not, such as a
  // car driven along a loop, pushes through.
  bool yieldsToBodies = false;
  // Heading for a corner of its way, it swings wide of the corner after it, the further off the
  // wider, to come round both smoothly. One that is given its own line and speeds for the corners
  // ahead, such as a car racing, heads straight for the corner instead.
  bool anticipatesTurns = true;

  void SetDestination(Vec3 target);
  // Along the path to the destination; 0 before any destination, infinite when it cannot be
  // reached. The path is searched for when the destination or the area mask changes, when the
  // mesh is built again or when the agent strays from it; otherwise it is followed.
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
  // With `filter`, the crowd's query filter for its mask; false when the crowd is full.
  bool enterCrowd(dtCrowd& crowd, int filter);
  // Turned away for `why`: it waits until the crowd has given up more places than `vacancies`.
  void waitForRoom(uint64_t vacancies, const char* why);
  bool waitsForRoom(uint64_t vacancies) const { return waitingAt_ == vacancies; }
  void leftCrowd();
  void pushToCrowd(NavWorld& world);
  void followCrowd(NavWorld& world, float dt);

 private:
  dtCrowdAgentParams crowdParams(bool looksForShortcut) const;
  void retarget(NavWorld& world);
  void applyHold();
  void turnTowards(Vec3 motion, float dt);
  bool reached(NavWorld& world, Vec3 position) const;
  void halt();
  // A yielding walker whose way runs into a body heads for a point beside it first, then on.
  void steerRound(NavWorld& world);
  void headForTarget();
  // Puts the crowd's agent back where its object stands, at rest.
  void holdAt(NavWorld& world, Vec3 position);
  // The path from where it is to the destination, searched again when it no longer fits.
  PathProgress& pathFrom(Vec3 position) const;
  bool pathFits(const NavWorld& world, Vec3 position) const;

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
  std::optional<uint64_t> waitingAt_;
  struct Detour {
    Vec3 point{0.0f};
    float left = 0.0f;  // seconds before it is given up
  };
  std::optional<Detour> detour_;  // beside a body in its way, on the way to the target

  // The way to the destination as last searched for, and what it was searched for.
  struct Path {
    PathProgress progress;
    bool searched = false;
    Vec3 destination{0.0f};
    uint32_t areaMask = kAllAreas;
    uint64_t meshGeneration = 0;
    Vec3 from{0.0f};
  };
  mutable Path path_;
};

}  // namespace bd::nav
