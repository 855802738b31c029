#include "engine/nav/nav_agent.h"

#include <DetourCommon.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/type_builder.h"
#include "engine/math/rotation.h"
#include "engine/nav/nav_world.h"
#include "engine/nav/way_round.h"

namespace bd::nav {
namespace {

constexpr float kMinRadius = 0.05f;
constexpr float kMaxRadius = 2.0f;
constexpr float kMinHeight = 0.1f;
// Separation at the middle priority; agents that give way more readily push off harder.
constexpr float kMiddleSeparation = 2.0f;
constexpr float kMiddlePriority = 50.0f;
constexpr float kTurningSpeedSquared = 1e-4f;
// Further than this across the ground from its path, an agent has been pushed or put somewhere
// else, and its way is searched for again.
constexpr float kStrayDistance = 1.0f;
// A walker steers round a body that its way runs into within this distance: about a second and a
// half ahead at a walk, time enough to turn aside without a sharp turn at the body.
constexpr float kBodyLookAhead = 3.0f;
// What it keeps between itself and such a body, beyond its radius: clear of the gap at which its
// steps are refused.
constexpr float kBodyClearance = 0.1f;
// Within this of the point beside the body it heads on for its target (or the next such point).
constexpr float kDetourReached = 0.3f;
// A point that it has not reached in this time (it is in others' way, or the body moved) is given
// up, and the way looked at afresh.
constexpr float kDetourSeconds = 4.0f;

Vec3 fromRaw(const float* v) {
  return {v[0], v[1], v[2]};
}

}  // namespace

void NavAgent::describe(TypeBuilder<NavAgent>& type) {
  type.field("speed", &NavAgent::speed)
      .field("isStopped", &NavAgent::isStopped)
      .field("stoppingDistance", &NavAgent::stoppingDistance)
      .field("destination", &NavAgent::destination)
      .field("avoidancePriority", &NavAgent::avoidancePriority)
      .field("areaMask", &NavAgent::areaMask)
      .computed("remainingDistance", FieldKind::Plain,
                [](NavAgent& agent) { return agent.remainingDistance(); });
}

void NavAgent::SetDestination(Vec3 target) {
  destination = target;
  requested_ = target;
  hasDestination_ = true;
  requestPending_ = true;
}

float NavAgent::remainingDistance() const {
  if (!hasDestination_ && destination == requested_) {
    return 0.0f;
  }
  const Vec3 position = gameObject().position();
  return pathFrom(position).remainingFrom(position);
}

PathProgress& NavAgent::pathFrom(Vec3 position) const {
  NavWorld& world = scene().system<NavWorld>();
  world.ensureMesh();
  if (!pathFits(world, position)) {
    path_.progress.follow(world.pathCorners(position, destination, areaMask));
    path_.searched = true;
    path_.destination = destination;
    path_.areaMask = areaMask;
    path_.meshGeneration = world.meshGeneration();
    path_.from = position;
  }
  return path_.progress;
}

bool NavAgent::pathFits(const NavWorld& world, Vec3 position) const {
  if (!path_.searched || path_.destination != destination || path_.areaMask != areaMask ||
      path_.meshGeneration != world.meshGeneration()) {
    return false;
  }
  // Without a way from where it was, one may open from far enough away.
  const float strayed = path_.progress.hasWay() ? path_.progress.offBy(position)
                                                : glm::distance(Vec2(position.x, position.z),
                                                                Vec2(path_.from.x, path_.from.z));
  return strayed <= kStrayDistance;
}

Vec3 NavAgent::velocity() const {
  return inCrowd() ? fromRaw(crowd_->getAgent(index_)->vel) : Vec3(0.0f);
}

void NavAgent::onEnable() {
  scene().system<NavWorld>().join(*this);
}

void NavAgent::onDisable() {
  scene().system<NavWorld>().leave(*this);
}

// The world must not keep an agent that is gone, however it went.
void NavAgent::onDestroy() {
  scene().system<NavWorld>().leave(*this);
}

dtCrowdAgentParams NavAgent::crowdParams(bool looksForShortcut) const {
  dtCrowdAgentParams params{};
  params.radius = std::clamp(radius, kMinRadius, kMaxRadius);
  params.height = std::max(height, kMinHeight);
  params.maxAcceleration = std::max(acceleration, 0.0f);
  params.maxSpeed = std::max(speed, 0.0f);
  params.collisionQueryRange = params.radius * 12.0f;
  params.pathOptimizationRange = params.radius * 30.0f;
  const int priority = std::clamp(avoidancePriority, kMinAvoidancePriority, kMaxAvoidancePriority);
  params.separationWeight = kMiddleSeparation * static_cast<float>(priority) / kMiddlePriority;
  params.updateFlags = DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION |
                       (anticipatesTurns ? DT_CROWD_ANTICIPATE_TURNS : 0) |
                       (looksForShortcut ? DT_CROWD_OPTIMIZE_VIS : 0);
  params.obstacleAvoidanceType = 0;
  params.queryFilterType = static_cast<unsigned char>(filter_);
  return params;
}

bool NavAgent::enterCrowd(dtCrowd& crowd, int filter) {
  const Vec3 position = gameObject().position();
  filter_ = filter;
  crowdMask_ = areaMask;
  const dtCrowdAgentParams params = crowdParams(true);
  index_ = crowd.addAgent(&position.x, &params);
  if (index_ < 0) {
    return false;
  }
  reportedFull_ = false;
  waitingAt_.reset();
  detour_.reset();
  crowd_ = &crowd;
  held_ = false;
  // A new crowd knows nothing of where it was going.
  requestPending_ = requestPending_ || moving_;
  if (crowd.getAgent(index_)->state == DT_CROWDAGENT_STATE_INVALID) {
    spdlog::warn("'{}' is off the navigation mesh and stands still", gameObject().name());
  }
  return true;
}

void NavAgent::waitForRoom(uint64_t vacancies, const char* why) {
  waitingAt_ = vacancies;
  // Once said is enough, however often it is turned away.
  if (!reportedFull_) {
    spdlog::warn("'{}' cannot walk: {}", gameObject().name(), why);
  }
  reportedFull_ = true;
}

// Clears only the slot. moving_ stays as it was, which is how enterCrowd knows to ask for the
// route again.
void NavAgent::leftCrowd() {
  index_ = -1;
  crowd_ = nullptr;
}

void NavAgent::pushToCrowd(NavWorld& world) {
  if (!inCrowd()) {
    return;
  }
  const dtCrowdAgentParams params = crowdParams(world.looksForShortcuts(index_));
  crowd_->updateAgentParameters(index_, &params);
  if (destination != requested_) {
    requested_ = destination;
    hasDestination_ = true;
    requestPending_ = true;
  }
  if (requestPending_) {
    requestPending_ = false;
    retarget(world);
  }
  applyHold();
  if (yieldsToBodies && moving_ && !isStopped) {
    steerRound(world);
  }
}

void NavAgent::steerRound(NavWorld& world) {
  const dtCrowdAgent* agent = crowd_->getAgent(index_);
  // Just asked for a way, the crowd's corners are still those of the last one.
  if (agent->state != DT_CROWDAGENT_STATE_WALKING ||
      agent->targetState == DT_CROWDAGENT_TARGET_REQUESTING) {
    return;
  }
  const Vec3 at = gameObject().position();
  if (detour_) {
    detour_->left -= scene().clock().delta();
    const Vec2 off(at.x - detour_->point.x, at.z - detour_->point.z);
    if (glm::length(off) > kDetourReached && detour_->left > 0.0f) {
      return;
    }
    headForTarget();
    return;
  }
  const Vec3 next = agent->ncorners > 0 ? fromRaw(agent->cornerVerts) : target_;
  // The ground beside a body may end (a wall, a kerb): the way round is the shortest that it can
  // walk straight to. With none, it walks on until its step is refused at the body.
  for (const Vec3& corner :
       waysRound(world.bodies(), at, next, radius + kBodyClearance, kBodyLookAhead, height)) {
    const std::optional<NavWorld::MeshPoint> onMesh = world.straightWalkTo(at, corner, areaMask);
    if (onMesh) {
      detour_ = Detour{onMesh->point, kDetourSeconds};
      crowd_->requestMoveTarget(index_, onMesh->polygon, &onMesh->point.x);
      return;
    }
  }
}

void NavAgent::headForTarget() {
  detour_.reset();
  crowd_->requestMoveTarget(index_, targetPolygon_, &target_.x);
}

void NavAgent::retarget(NavWorld& world) {
  const std::optional<NavWorld::MeshPoint> onMesh =
      world.nearestMeshPoint(destination, kSearchExtents, areaMask);
  if (!onMesh) {
    spdlog::warn("'{}' cannot go to ({}, {}, {}): it is off the navigation mesh",
                 gameObject().name(), destination.x, destination.y, destination.z);
    moving_ = false;
    halt();
    return;
  }
  targetPolygon_ = onMesh->polygon;
  target_ = onMesh->point;
  moving_ = true;
  detour_.reset();
  if (!isStopped) {
    crowd_->requestMoveTarget(index_, targetPolygon_, &target_.x);
  }
}

void NavAgent::applyHold() {
  // Acts only when the flag changes, so a held agent is not reset each frame.
  if (isStopped == held_) {
    return;
  }
  held_ = isStopped;
  if (held_) {
    halt();
  } else if (moving_) {
    crowd_->requestMoveTarget(index_, targetPolygon_, &target_.x);
  }
}

void NavAgent::halt() {
  detour_.reset();
  crowd_->resetMoveTarget(index_);
  dtCrowdAgent* agent = crowd_->getEditableAgent(index_);
  dtVset(agent->vel, 0.0f, 0.0f, 0.0f);
  dtVset(agent->nvel, 0.0f, 0.0f, 0.0f);
  dtVset(agent->dvel, 0.0f, 0.0f, 0.0f);
}

void NavAgent::followCrowd(NavWorld& world, float dt) {
  if (!inCrowd()) {
    return;
  }
  const dtCrowdAgent* agent = crowd_->getAgent(index_);
  if (agent->state == DT_CROWDAGENT_STATE_INVALID) {
    return;
  }
  const Vec3 position = fromRaw(agent->npos);
  const Vec3 standing = gameObject().position();
  if (yieldsToBodies && !world.mayStep(gameObject(), position - standing)) {
    holdAt(world, standing);
    return;
  }
  gameObject().setPosition(position);
  turnTowards(fromRaw(agent->vel), dt);
  if (moving_ && !isStopped && reached(world, position)) {
    moving_ = false;
    halt();
  }
}

void NavAgent::holdAt(NavWorld& world, Vec3 position) {
  dtCrowdAgent* agent = crowd_->getEditableAgent(index_);
  // Along the mesh, so that the corridor that the crowd steers by starts where the agent is.
  agent->corridor.movePosition(&position.x, world.meshQuery(),
                               crowd_->getFilter(agent->params.queryFilterType));
  dtVcopy(agent->npos, agent->corridor.getPos());
  dtVset(agent->vel, 0.0f, 0.0f, 0.0f);
  dtVset(agent->nvel, 0.0f, 0.0f, 0.0f);
  dtVset(agent->dvel, 0.0f, 0.0f, 0.0f);
}

bool NavAgent::reached(NavWorld& world, Vec3 position) const {
  const float within = std::max(stoppingDistance, kArrivalTolerance);
  // The way round is never shorter than the straight line, which is cheap to measure first.
  if (glm::distance(position, target_) > within) {
    return false;
  }
  const float left = destination == requested_
                         ? pathFrom(position).remainingFrom(position)
                         : world.pathLength(position, target_, areaMask).value_or(within + 1.0f);
  return left <= within;
}

void NavAgent::turnTowards(Vec3 motion, float dt) {
  const Vec3 flat(motion.x, 0.0f, motion.z);
  // Near standstill the direction means little, and a zero vector would make lookRotation answer
  // with no rotation, swinging the agent towards +z.
  if (glm::dot(flat, flat) < kTurningSpeedSquared) {
    return;
  }
  const Quat facing = math::lookRotation(flat);
  gameObject().setRotation(
      math::rotateTowards(gameObject().rotation(), facing, std::max(angularSpeed, 0.0f) * dt));
}

}  // namespace bd::nav
