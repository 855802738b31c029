/*
 * Checks how a citizen picks the way point it walks to: by a timed random draw, or by moving on
 * when it touches a marker. The timer tests use bare points and set the countdown or the agent's
 * destination by hand to see when a draw happens. The marker test has it really walk a floor
 * between trigger volumes, with the countdown pushed out of the way.
 */
#include <set>
#include <string>
#include <vector>

#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "game/on_foot/yapay_zeka_citizen.h"
#include "walk_test_scene.h"

namespace bd::testing {
namespace {

using game::YapayZekaCitizen;

const std::vector<Vec3> kThreeWayPoints{
    {0.0f, 0.0f, -8.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 8.0f}};

class YapayZekaCitizenTest : public GameFixture {
 protected:
  // `walking` puts the citizen on a floor with a collider that enters trigger volumes, and a
  // "Target" marker at every way point.
  void build(const std::vector<Vec3>& wayPoints, bool walking = false) {
    play([&](Scene& s) {
      // The citizen starts on its first way point, or at the origin when there are none.
      GameObject& body = marker(s, "walker", wayPoints.empty() ? Vec3(0.0f) : wayPoints[0]);
      agent = &body.add<nav::NavAgent>();
      citizen = &body.add<YapayZekaCitizen>();
      for (size_t i = 0; i < wayPoints.size(); ++i) {
        const std::string name = "way" + std::to_string(i);
        citizen->wayPoints.push_back(walking
                                         ? &triggerBox(s, name, "Target", wayPoints[i], Vec3(2.0f))
                                         : &marker(s, name, wayPoints[i]));
      }
      if (walking) {
        buildFloor(s);
        auto& capsule = body.add<physics::CapsuleCollider>();
        capsule.radius = 0.4f;
        capsule.height = 1.8f;
        // Half the height of 1.8, which puts the capsule's bottom at the object's own position on
        // the floor.
        capsule.centre = {0.0f, 0.9f, 0.0f};
        kinematicBody(body);
      }
    });
  }
  void ticks(int count) { frames(count, kTick); }
  Vec3 wayPoint(int i) const { return citizen->wayPoints[static_cast<size_t>(i)]->position(); }

  nav::NavAgent* agent = nullptr;
  YapayZekaCitizen* citizen = nullptr;
};

TEST_F(YapayZekaCitizenTest, FirstDrawAfterTwoSecondsThenEveryForty) {
  build(kThreeWayPoints);
  // No way point lies here, so any draw must change the destination and show itself.
  const Vec3 untouched{99.0f, 0.0f, 99.0f};
  agent->destination = untouched;
  // 127 ticks leave the timer one short of two seconds; the 128th makes the draw.
  ticks(2 * kTicksPerSecond - 1);
  EXPECT_EQ(agent->destination, untouched);
  ticks(1);
  EXPECT_EQ(citizen->geriSayim, 40.0f);
  EXPECT_EQ(agent->destination, wayPoint(citizen->index));
  agent->destination = untouched;
  // The countdown restarts from exactly 40, so the next draw falls on tick 2560 and not before.
  ticks(40 * kTicksPerSecond - 1);
  EXPECT_EQ(agent->destination, untouched);
  ticks(1);
  EXPECT_EQ(agent->destination, wayPoint(citizen->index));
}

TEST_F(YapayZekaCitizenTest, RandomDrawsNeverPickTheLastWayPoint) {
  struct Case {
    std::vector<Vec3> wayPoints;
    std::set<int> drawable;
  };
  // With three points only 0 and 1 can be drawn; a single point is the exception and is still
  // drawn.
  const Case cases[] = {{kThreeWayPoints, {0, 1}}, {{kThreeWayPoints[0]}, {0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wayPoints.size());
    build(c.wayPoints);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) {
      // An expired countdown makes the very next tick draw, which saves waiting 40 seconds each
      // time.
      citizen->geriSayim = 0.0f;
      ticks(1);
      drawn.insert(citizen->index);
    }
    EXPECT_EQ(drawn, c.drawable);
  }
}

TEST_F(YapayZekaCitizenTest, EachTargetMarkerItWalksIntoSendsItToTheNextWayPoint) {
  build(kThreeWayPoints, true);
  citizen->geriSayim = 1000.0f;  // no random draws in the way
  // Lies across the way from z = 0 to z = 8, so a volume with another tag must be walked through
  // without moving the index on.
  triggerBox(scene(), "puddle", "Untagged", {0.0f, 0.0f, 4.0f}, Vec3(2.0f));
  // It stands in the first marker, which sends it on at the first step.
  std::vector<int> visited;
  int last = citizen->index;
  // Stops at the fourth change, or after 30 seconds if the citizen gets stuck. The middle marker
  // also lies on the straight way back from z = 8 to z = -8, so that change can come before the
  // first point is reached.
  for (int frame = 0; frame < 30 * kTicksPerSecond && visited.size() < 4; ++frame) {
    ticks(1);
    if (citizen->index != last) {
      last = citizen->index;
      visited.push_back(last);
      EXPECT_EQ(agent->destination, wayPoint(last));
    }
  }
  // The last way point, never drawn at random, is reached from the marker before it.
  EXPECT_EQ(visited, (std::vector<int>{1, 2, 0, 1}));
}

TEST_F(YapayZekaCitizenTest, WithoutWayPointsItStaysWhereItIs) {
  build({});
  const Vec3 before = agent->destination;
  // Three seconds reach past the first draw at two, so the empty list is met by a running timer.
  ticks(3 * kTicksPerSecond);
  EXPECT_EQ(agent->destination, before);
  EXPECT_EQ(citizen->index, 0);
}

}  // namespace
}  // namespace bd::testing
