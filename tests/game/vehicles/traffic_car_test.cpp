/*
 * Drives a traffic car round a list of way points and watches which one it heads for, which way it
 * faces and what it runs into. build() lays a floor, places the car on the first point and gives
 * it an agent, a trigger box and the route; ticks() then moves the game on in fixed steps. The car
 * steers through its agent, so the tests read speed and velocity from the agent but heading and
 * position from the car.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "../on_foot/walk_test_scene.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "game/vehicles/traffic_car.h"

namespace bd::testing {
namespace {

using game::TrafficCar;

// A square loop on the floor, driven anticlockwise seen from above.
const std::vector<Vec3> kLoop{
    {-10.0f, 0.0f, -10.0f}, {10.0f, 0.0f, -10.0f}, {10.0f, 0.0f, 10.0f}, {-10.0f, 0.0f, 10.0f}};

// A traffic car as the city makes it: its own agent, and a kinematic trigger box tagged "CarAI".
class TrafficCarTest : public GameFixture {
 protected:
  // An empty route puts the car at the origin, since there is no first point to read. Without an
  // agent the agent pointer is not renewed, so such a test must not use it.
  void build(const std::vector<Vec3>& route, bool withAgent = true) {
    play([&](Scene& s) {
      buildFloor(s);
      GameObject& body = marker(s, "car", route.empty() ? Vec3(0.0f) : route[0]);
      body.setTag("CarAI");
      if (withAgent) {
        agent = &body.add<nav::NavAgent>();
        agent->radius = 1.0f;
      }
      auto& box = body.add<physics::BoxCollider>();
      box.size = {2.0f, 1.5f, 4.0f};
      box.centre = {0.0f, 0.75f, 0.0f};
      box.isTrigger = true;
      kinematicBody(body);
      car = &body.add<TrafficCar>();
      car->arriveDistance = 2.0f;
      car->speed = 8.0f;
      // Every corner is its own marker object and the route holds pointers to them, so a test can
      // set one entry to null without touching the rest.
      for (size_t i = 0; i < route.size(); ++i) {
        car->route.push_back(&marker(s, "corner" + std::to_string(i), route[i]));
      }
    });
  }
  void ticks(int count) { frames(count, kTick); }
  // The way points made for, in order, as the car changes its mind over `seconds`.
  std::vector<size_t> headings(int seconds, size_t atMost) {
    // Only changes are recorded, so the heading held at the call is left out. The loop ends at
    // atMost changes or when the time is up, so a stuck car gives a short list instead of hanging
    // the test.
    std::vector<size_t> seen;
    size_t last = car->heading();
    for (int frame = 0; frame < seconds * kTicksPerSecond && seen.size() < atMost; ++frame) {
      ticks(1);
      if (car->heading() != last) {
        last = car->heading();
        seen.push_back(last);
      }
    }
    return seen;
  }

  nav::NavAgent* agent = nullptr;
  TrafficCar* car = nullptr;
};

TEST_F(TrafficCarTest, DrivesRoundItsRouteAndWrapsToTheFirstWayPoint) {
  build(kLoop);
  EXPECT_EQ(headings(60, 6), (std::vector<size_t>{1, 2, 3, 0, 1, 2}));
  EXPECT_EQ(agent->speed, 8.0f);
}

TEST_F(TrafficCarTest, FacesAlongItsMotion) {
  build(kLoop);
  ticks(kTicksPerSecond / 2);  // out of the first corner
  int checked = 0;
  for (int frame = 0; frame < 6 * kTicksPerSecond; ++frame) {
    ticks(1);
    const Vec3 v = agent->velocity();
    const Vec3 across(v.x, 0.0f, v.z);
    // Below 6 of its 8 units a second the car may be turning a corner, where nose and motion can
    // differ. A dot product of 0.95 allows about 18 degrees between them.
    if (glm::length(across) > 6.0f) {  // on a straight, at speed
      EXPECT_GT(glm::dot(car->gameObject().forward(), glm::normalize(across)), 0.95f);
      ++checked;
    }
  }
  // Guards against a car that never gets up to speed, for which the loop above would check nothing
  // and still pass.
  EXPECT_GT(checked, kTicksPerSecond);
}

TEST_F(TrafficCarTest, UnsetWayPointsArePassedOver) {
  build(kLoop);
  car->route[2] = nullptr;
  std::vector<size_t> seen;
  float nearest = 100.0f;
  for (int frame = 0; frame < 30 * kTicksPerSecond && seen.size() < 7; ++frame) {
    ticks(1);
    if (seen.empty() || car->heading() != seen.back()) {
      seen.push_back(car->heading());
    }
    nearest = std::min(nearest, glm::distance(car->gameObject().position(), kLoop[2]));
  }
  EXPECT_EQ(seen, (std::vector<size_t>{1, 3, 0, 1, 3, 0, 1}));
  // From the second corner it made straight for the fourth, across the middle.
  EXPECT_GT(nearest, 8.0f);
}

TEST_F(TrafficCarTest, WithoutARouteOrAnAgentItStaysWhereItIs) {
  build({});
  ticks(kTicksPerSecond);
  EXPECT_EQ(car->gameObject().position().x, 0.0f);
  EXPECT_EQ(car->gameObject().position().z, 0.0f);
  build(kLoop, false);
  ticks(kTicksPerSecond);
  EXPECT_EQ(car->gameObject().position(), kLoop[0]);
}

TEST_F(TrafficCarTest, APlayerInItsWayIsToldOfTheCarOnce) {
  build(kLoop);
  GameObject& walker = marker(scene(), "player", {0.0f, 0.0f, -10.0f});
  walker.setTag("Player");
  walker.add<physics::CapsuleCollider>().centre = {0.0f, 0.9f, 0.0f};
  const EnterLog& hits = walker.add<EnterLog>();
  // The player stands 10 units along the first side, so at 8 units a second the car is past in 3
  // seconds. A lap is 80 units, too long for a second meeting in that time.
  ticks(3 * kTicksPerSecond);
  EXPECT_EQ(hits.count("CarAI"), 1);
}

}  // namespace
}  // namespace bd::testing
