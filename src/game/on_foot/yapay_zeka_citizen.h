#pragma once

#include <cstdint>
#include <vector>

#include "engine/anim/animation_controller.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/nav/nav_agent.h"

namespace bd::game {

// A strolling pedestrian: now and then it heads for a way point drawn at random, and each
// way-point marker (a trigger volume tagged "Target") it walks into sends it on to the next way
// point in order.
class YapayZekaCitizen : public Component {
 public:
  std::vector<Ref<GameObject>> wayPoints;  // at least one
  int32_t index = 0;
  float geriSayim = 2.0f;  // seconds to the next random draw

  static void describe(TypeBuilder<YapayZekaCitizen>& type);
  void onEnable() override;
  void onFrame() override;
  void onTriggerEnter(Collider& other) override;

 private:
  void headFor(int32_t wayPoint);

  Ref<nav::NavAgent> agent_;
  // Fetched with the agent; the walk itself is the controller's affair.
  Ref<anim::AnimationController> anim_;
};

}  // namespace bd::game
