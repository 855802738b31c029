#pragma once

#include <cstdint>
#include <vector>

#include "engine/anim/animation_controller.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/nav/nav_agent.h"

namespace bd::game {

// A pedestrian that patrols its way points, hurries when the player comes near and, once the
// player is within reach, stops, turns to face them and plays its attack at a fixed rate. It hurts
// nobody itself; the attack is only an animation.
class CitizenAi : public Component {
 public:
  std::vector<Ref<GameObject>> wayPoints;
  float turnSpeed = 5.0f;
  float patrolTime = 150.0f;  // seconds between two advances along the route
  float walkDistance = 8.0f;
  float attackDistance = 1.4f;
  float attackRate = 1.0f;  // seconds between two attacks
  Ref<GameObject> playerTarget;
  Ref<anim::AnimationController> anim;
  Ref<nav::NavAgent> agent;
  float currentAttackTime = 0.0f;
  Vec3 nextDestination{0.0f, 0.0f, 0.0f};
  int32_t index = 0;

  static void describe(TypeBuilder<CitizenAi>& type);
  void onLoad() override;
  void onStart() override;
  void onFrame() override;

  void moveAndAttack();
  void partol();

 private:
  void patrol();
  void hurry();
  void attack();
  void standStill();
  void faceThePlayer();
  void headFor(Vec3 wayPoint);
  GameObject* currentWayPoint() const;

  bool destinationGiven_ = false;
};

}  // namespace bd::game
