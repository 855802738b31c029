#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/nav/nav_agent.h"

namespace bd::game {

// A car of the city's traffic: drives round its loop of way points on its own navigation agent,
// turning for the next way point once it comes within `arriveDistance` of the one it is making
// for, the last followed by the first.
class TrafficCar : public Component {
 public:
  std::vector<Ref<GameObject>> route;
  float arriveDistance = 3.0f;  // across the ground
  float speed = 8.0f;           // units per second, given to the agent

  static void describe(TypeBuilder<TrafficCar>& type);
  void onStart() override;
  void onFrame() override;

  // The way point of `route` the car is making for.
  size_t heading() const { return current_; }

 private:
  bool arrived() const;
  void driveTo(size_t after);
  GameObject* wayPointAt(size_t wayPoint) const;

  Ref<nav::NavAgent> agent_;
  size_t current_ = 0;
};

}  // namespace bd::game
