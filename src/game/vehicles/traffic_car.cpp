#include "game/vehicles/traffic_car.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/core/type_builder.h"

namespace bd::game {

void TrafficCar::describe(TypeBuilder<TrafficCar>& type) {
  type.field("route", &TrafficCar::route)
      .field("arriveDistance", &TrafficCar::arriveDistance)
      .field("speed", &TrafficCar::speed)
      .computed("heading", FieldKind::Plain,
                [](TrafficCar& car) { return static_cast<int64_t>(car.heading()); });
}

namespace {
// The agent stops within its stopping distance, and Detour leaves a little slack besides; a car
// that has stopped short of `arriveDistance` must still count as there, or it would wait forever.
constexpr float kStopSlack = 0.1f;
}  // namespace

void TrafficCar::onStart() {
  agent_ = gameObject().get<nav::NavAgent>();
  if (!agent_) {
    spdlog::warn("traffic car '{}' has no navigation agent and stays where it is",
                 gameObject().name());
    return;
  }
  agent_->speed = speed;
  if (!route.empty()) {
    driveTo(route.size() - 1);
  }
}

void TrafficCar::onFrame() {
  if (!agent_ || route.empty()) {
    return;
  }
  agent_->speed = speed;
  if (arrived()) {
    driveTo(current_);
  }
}

bool TrafficCar::arrived() const {
  GameObject* target = wayPointAt(current_);
  if (target == nullptr) {
    return true;  // an unset way point is passed over
  }
  const Vec3 at = gameObject().position();
  const Vec3 to = target->position();
  const float across = glm::distance(Vec2(at.x, at.z), Vec2(to.x, to.z));
  return across <=
         std::max(arriveDistance, agent_->stoppingDistance + nav::kArrivalTolerance + kStopSlack);
}

// Unset way points are passed over; with none set the car keeps its last destination.
void TrafficCar::driveTo(size_t after) {
  for (size_t step = 1; step <= route.size(); ++step) {
    const size_t next = (after + step) % route.size();
    GameObject* target = wayPointAt(next);
    if (target == nullptr) {
      continue;
    }
    // A loop of one way point would otherwise be asked for anew every frame it waits there.
    if (next != current_ || agent_->destination != target->position()) {
      agent_->SetDestination(target->position());
    }
    current_ = next;
    return;
  }
}

GameObject* TrafficCar::wayPointAt(size_t wayPoint) const {
  return wayPoint < route.size() ? route[wayPoint].get() : nullptr;
}

}  // namespace bd::game
