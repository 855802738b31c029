/*
 * Steers a pedestrian through a nav agent from two sources, a timer that draws a way point and
 * marker triggers that step to the next. Both write the same index and pass it to headFor.
 */
#include "game/on_foot/yapay_zeka_citizen.h"

#include <spdlog/spdlog.h>

#include "engine/core/type_builder.h"
#include "engine/physics/collider.h"
#include "engine/runtime/engine.h"

namespace bd::game {

void YapayZekaCitizen::describe(TypeBuilder<YapayZekaCitizen>& type) {
  type.field("wayPoints", &YapayZekaCitizen::wayPoints)
      .field("index", &YapayZekaCitizen::index)
      .field("geriSayim", &YapayZekaCitizen::geriSayim);
}

namespace {

// Seconds between draws; the first comes sooner, after geriSayim's starting value.
constexpr float kDrawEvery = 40.0f;
constexpr const char* kMarkerTag = "Target";

}  // namespace

void YapayZekaCitizen::onEnable() {
  agent_ = gameObject().get<nav::NavAgent>();
  anim_ = gameObject().get<anim::AnimationController>();
  if (wayPoints.empty()) {
    spdlog::warn("walking citizen '{}' has no way points and stays where it is",
                 gameObject().name());
  }
}

void YapayZekaCitizen::onFrame() {
  geriSayim -= engine().clock().delta();
  if (geriSayim > 0.0f) {
    return;
  }
  // The upper bound is exclusive: the last way point is reached only from a marker.
  const int count = static_cast<int>(wayPoints.size());
  // With five way points this draws 0 to 3.
  index = engine().random().range(0, count - 1);
  headFor(index);
  geriSayim = kDrawEvery;
}

void YapayZekaCitizen::onTriggerEnter(Collider& other) {
  if (other.gameObject().tag() != kMarkerTag || wayPoints.empty()) {
    return;
  }
  const int count = static_cast<int>(wayPoints.size());
  // Steps on from the current index, whichever marker was touched, and wraps: of five, 3 leads to
  // 4 and 4 to 0. The timer keeps running.
  index = index >= count - 1 ? 0 : index + 1;
  headFor(index);
}

void YapayZekaCitizen::headFor(int32_t wayPoint) {
  const bool inRange = wayPoint >= 0 && static_cast<size_t>(wayPoint) < wayPoints.size();
  GameObject* target = inRange ? wayPoints[static_cast<size_t>(wayPoint)].get() : nullptr;
  // An empty way point leaves the agent's earlier destination in force, though the index has
  // moved.
  if (target == nullptr || !agent_) {
    return;
  }
  agent_->SetDestination(target->position());
}

}  // namespace bd::game
