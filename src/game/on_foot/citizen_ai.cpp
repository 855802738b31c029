#include "game/on_foot/citizen_ai.h"

#include <spdlog/spdlog.h>

#include <limits>

#include "engine/core/scene.h"
#include "engine/core/type_builder.h"
#include "engine/math/math.h"
#include "engine/runtime/engine.h"

namespace bd::game {

void CitizenAi::describe(TypeBuilder<CitizenAi>& type) {
  type.field("wayPoints", &CitizenAi::wayPoints)
      .field("turnSpeed", &CitizenAi::turnSpeed)
      .field("patrolTime", &CitizenAi::patrolTime)
      .field("walkDistance", &CitizenAi::walkDistance)
      .field("attackDistance", &CitizenAi::attackDistance)
      .field("attackRate", &CitizenAi::attackRate)
      .field("playerTarget", &CitizenAi::playerTarget)
      .field("anim", &CitizenAi::anim)
      .field("agent", &CitizenAi::agent)
      .field("currentAttackTime", &CitizenAi::currentAttackTime)
      .field("nextDestination", &CitizenAi::nextDestination)
      .field("index", &CitizenAi::index)
      .operation("moveAndAttack", &CitizenAi::moveAndAttack)
      .operation("partol", &CitizenAi::partol);
}

namespace {

constexpr float kPatrolSpeed = 2.0f;
constexpr float kHurrySpeed = 3.0f;
// Just beyond reach the citizen keeps what it did last frame, so that a player standing at the
// edge of its reach does not make it flip between attacking and walking every frame.
constexpr float kReachBand = 0.15f;
// Drawn at start so that crowds of citizens give way to one another in varied ways.
constexpr int kLowestPriority = 1;
constexpr int kHighestPriority = 50;
constexpr const char* kCitizenPlayerTag = "Player";
constexpr const char* kAttackTrigger = "Attack";

}  // namespace

void CitizenAi::onLoad() {
  // What the scene set stays when the object carries none of its own.
  if (auto* own = gameObject().get<anim::AnimationController>()) {
    anim = own;
  }
  if (auto* own = gameObject().get<nav::NavAgent>()) {
    agent = own;
  }
  if (GameObject* player = scene().findByTag(kCitizenPlayerTag)) {
    playerTarget = player;
  }
  const int count = static_cast<int>(wayPoints.size());
  Random& random = engine().random();
  index = random.range(0, count);
  if (count == 0) {
    return;
  }
  if (!(patrolTime > 0.0f)) {
    spdlog::warn("citizen '{}': patrolTime {} is not above 0, so its route never advances",
                 gameObject().name(), patrolTime);
    return;
  }
  scene().invoke(*this, "partol", random.range(0.0f, patrolTime), patrolTime);
}

void CitizenAi::onStart() {
  if (agent) {
    agent->avoidancePriority = engine().random().range(kLowestPriority, kHighestPriority + 1);
  }
}

void CitizenAi::onFrame() {
  moveAndAttack();
}

void CitizenAi::partol() {
  const int count = static_cast<int>(wayPoints.size());
  if (count == 0) {
    return;
  }
  index = index >= count - 1 ? 0 : index + 1;
}

void CitizenAi::moveAndAttack() {
  if (!agent) {
    return;
  }
  // Without a player to meet, the citizen goes about its route.
  const float distance = playerTarget
                             ? glm::distance(gameObject().position(), playerTarget->position())
                             : std::numeric_limits<float>::infinity();
  if (distance > walkDistance) {
    patrol();
  } else if (distance <= attackDistance) {
    attack();
  } else if (distance > attackDistance + kReachBand) {
    hurry();
  }
}

void CitizenAi::patrol() {
  GameObject* wayPoint = currentWayPoint();
  if (wayPoint == nullptr) {
    standStill();  // no route to walk
    return;
  }
  if (agent->remainingDistance() >= agent->stoppingDistance) {
    agent->isStopped = false;
    agent->speed = kPatrolSpeed;
  } else {
    standStill();
  }
  nextDestination = wayPoint->position();
  headFor(nextDestination);
}

void CitizenAi::hurry() {
  agent->isStopped = false;
  agent->speed = kHurrySpeed;
}

void CitizenAi::attack() {
  standStill();
  faceThePlayer();
  if (currentAttackTime >= attackRate) {
    if (anim) {
      anim->setTrigger(kAttackTrigger);
    }
    currentAttackTime = 0.0f;
  } else {
    currentAttackTime += engine().clock().delta();
  }
}

void CitizenAi::standStill() {
  agent->isStopped = true;
  agent->speed = 0.0f;
}

void CitizenAi::faceThePlayer() {
  const Vec3 own = gameObject().position();
  const Vec3 player = playerTarget->position();
  const Vec3 across(player.x - own.x, 0.0f, player.z - own.z);
  if (glm::dot(across, across) <= 0.0f) {
    return;  // straight above or below: there is no heading to turn to
  }
  const Quat facing = math::lookRotation(across, math::kUp);
  gameObject().setRotation(
      math::slerp(gameObject().rotation(), facing, turnSpeed * engine().clock().delta()));
}

// Asked for again only when it changes: the same way point every frame would make the agent
// plan its path anew every frame.
void CitizenAi::headFor(Vec3 wayPoint) {
  if (destinationGiven_ && agent->destination == wayPoint) {
    return;
  }
  agent->SetDestination(wayPoint);
  destinationGiven_ = true;
}

GameObject* CitizenAi::currentWayPoint() const {
  const bool inRange = index >= 0 && static_cast<size_t>(index) < wayPoints.size();
  return inRange ? wayPoints[static_cast<size_t>(index)].get() : nullptr;
}

}  // namespace bd::game
