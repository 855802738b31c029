/*
 * Checks how a citizen picks between patrolling, hurrying on, attacking and standing still from
 * its distance to the player, and how it moves along its way points. build() makes the citizen,
 * its agent and the player from a Setup; tests then move the player, advance ticks and read the
 * results from the agent, the animation trigger count and the citizen's own fields. Timing checks
 * count ticks of 1/64 second. Tests that need real movement ask for a floor, and the others rely
 * on nobody moving.
 */
#include <set>
#include <string>
#include <vector>

#include "engine/anim/animation_controller.h"
#include "engine/math/math.h"
#include "engine/nav/nav_agent.h"
#include "game/on_foot/citizen_ai.h"
#include "walk_test_scene.h"

namespace bd::testing {
namespace {

using game::CitizenAi;

// Height is left out, so a difference in y between an agent and its way point does not count as
// distance.
float flatDistance(Vec3 a, Vec3 b) {
  return glm::distance(Vec2(a.x, a.z), Vec2(b.x, b.z));
}

float flatSpeed(const nav::NavAgent& agent) {
  const Vec3 v = agent.velocity();
  return glm::length(Vec2(v.x, v.z));
}

// One citizen with its agent and animation controller, and the player. Without a floor there is
// no navigation mesh, so nobody moves and distances stay exactly as placed.
class CitizenAiTest : public GameFixture {
 protected:
  // The defaults put the player 30 units off, beyond walkDistance, so a citizen starts out
  // patrolling. With the single default way point, partol() wraps back to the same one, so the
  // destination does not depend on when the timer first fires.
  struct Setup {
    bool floor = false;
    Vec3 citizenAt{0.0f, 0.0f, 0.0f};
    Vec3 playerAt{30.0f, 0.0f, 0.0f};
    std::vector<Vec3> wayPoints{{0.0f, 0.0f, 10.0f}};
    float patrolTime = 150.0f;
  };

  void build(const Setup& setup) {
    play([&](Scene& s) {
      if (setup.floor) {
        buildFloor(s);
      }
      player = &marker(s, "player", setup.playerAt);
      player->setTag("Player");
      GameObject& body = marker(s, "citizen", setup.citizenAt);
      agent = &body.add<nav::NavAgent>();
      agent->stoppingDistance = 0.5f;
      anim = &body.add<anim::AnimationController>();
      citizen = &body.add<CitizenAi>();
      citizen->patrolTime = setup.patrolTime;
      for (size_t i = 0; i < setup.wayPoints.size(); ++i) {
        citizen->wayPoints.push_back(&marker(s, "way" + std::to_string(i), setup.wayPoints[i]));
      }
    });
  }
  void ticks(int count) { frames(count, kTick); }
  // Along x from wherever the citizen stands now.
  void putPlayerAt(float distance) {
    // Measured from the citizen's current place, so it also gives the right distance after the
    // citizen has walked.
    player->setPosition(citizen->gameObject().position() + Vec3(distance, 0.0f, 0.0f));
  }
  int attacks() const { return anim->triggerCount("Attack"); }

  GameObject* player = nullptr;
  nav::NavAgent* agent = nullptr;
  anim::AnimationController* anim = nullptr;
  CitizenAi* citizen = nullptr;
};

TEST_F(CitizenAiTest, DistanceBandsDecideWalkingHurryingAttackingOrKeepingOn) {
  // Each case needs the frame before, because between attackDistance and the hurrying range the
  // citizen keeps its last behaviour: at 1.5 it hurries on after 3.0 but stays put after 1.0.
  struct Case {
    const char* what;
    float before;  // where the player stood in the frame before
    float now;
    bool stopped;
    float speed;
  };
  const Case cases[] = {
      {"beyond walkDistance it patrols at 2", 3.0f, 8.01f, false, 2.0f},
      {"exactly at walkDistance is near: it hurries", 20.0f, 8.0f, false, 3.0f},
      {"just beyond the band it hurries", 1.0f, 1.56f, false, 3.0f},
      {"exactly at attackDistance it attacks", 3.0f, 1.4f, true, 0.0f},
      {"in the band after hurrying it hurries on", 3.0f, 1.5f, false, 3.0f},
      {"in the band after attacking it stays put", 1.0f, 1.5f, true, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    build({});
    ticks(2);  // far at first, so its agent has the way point
    putPlayerAt(c.before);
    ticks(1);
    const float countBefore = citizen->currentAttackTime;
    putPlayerAt(c.now);
    ticks(1);
    EXPECT_EQ(agent->isStopped, c.stopped);
    EXPECT_EQ(agent->speed, c.speed);
    // The case at exactly 1.4 is left out, since there the citizen attacks and its count does
    // rise.
    if (c.now > 1.4f) {
      EXPECT_EQ(citizen->currentAttackTime, countBefore);  // counts only while attacking
    }
  }
}

TEST_F(CitizenAiTest, FirstAttackAfterOneSecondThenEverySecondAndAFrame) {
  build({});
  putPlayerAt(1.0f);
  std::vector<int> attackFrames;
  // 202 frames leave room for the third attack at 195 and end before a fourth would fall due at
  // 260.
  for (int frame = 1; frame <= 3 * kTicksPerSecond + 10; ++frame) {
    const int before = attacks();
    ticks(1);
    if (attacks() > before) {
      attackFrames.push_back(frame);
    }
  }
  // 64 frames of counting reach 1 s; the frame that attacks resets instead of counting.
  EXPECT_EQ(attackFrames, (std::vector<int>{65, 130, 195}));
}

TEST_F(CitizenAiTest, TheAttackCountWaitsWhileThePlayerIsOutOfReach) {
  build({});
  putPlayerAt(1.0f);
  ticks(kTicksPerSecond / 2);
  putPlayerAt(3.0f);
  ticks(2 * kTicksPerSecond);
  // The 32 ticks in reach gave 0.5 s, and the 128 out of reach neither added to it nor reset it.
  // Another 32 bring it to 1 s, and the attack follows on the next tick.
  EXPECT_FLOAT_EQ(citizen->currentAttackTime, 0.5f);
  putPlayerAt(1.0f);
  ticks(kTicksPerSecond / 2);
  EXPECT_EQ(attacks(), 0);
  ticks(1);
  EXPECT_EQ(attacks(), 1);
}

TEST_F(CitizenAiTest, TurnsTowardsThePlayerAcrossTheGroundByTurnSpeedTimesFrameTime) {
  build({});
  player->setPosition({1.0f, 0.6f, 0.0f});  // to its right and a little higher, within reach
  ticks(1);
  // A quarter turn to go; one frame covers 5 × 1/64 of it.
  const Quat turned = citizen->gameObject().rotation();
  // The first argument of Quat is w, so this is the unturned heading. The expected turn is 90 * 5
  // / 64, about 7.03 degrees.
  EXPECT_NEAR(math::angleBetween(Quat(1.0f, 0.0f, 0.0f, 0.0f), turned), 90.0f * 5.0f / 64.0f,
              1e-3f);
  ticks(2 * kTicksPerSecond);
  const Vec3 facing = citizen->gameObject().forward();
  EXPECT_NEAR(facing.x, 1.0f, 1e-3f);
  // The player stands 0.6 higher, yet the citizen does not tilt upwards.
  EXPECT_NEAR(facing.y, 0.0f, 1e-5f);
}

// Across the ground the direction to this player has no length, so there is nothing to turn
// towards. The player is still within attack reach, so the agent stops, but ten ticks are too few
// for an attack.
TEST_F(CitizenAiTest, APlayerStraightOverheadLeavesTheHeadingAlone) {
  build({});
  citizen->gameObject().setEulerAngles({0.0f, 30.0f, 0.0f});
  player->setPosition({0.0f, 1.0f, 0.0f});
  ticks(10);
  EXPECT_EQ(attacks(), 0);
  EXPECT_NEAR(citizen->gameObject().eulerAngles().y, 30.0f, 1e-3f);
  EXPECT_TRUE(agent->isStopped);
}

TEST_F(CitizenAiTest, FarFromThePlayerItWalksToItsWayPointAtTwoAndWaitsThere) {
  const Vec3 wayPoint{0.0f, 0.0f, 6.0f};
  build({.floor = true, .citizenAt = {0.0f, 0.0f, -6.0f}, .wayPoints = {wayPoint}});
  ticks(2 * kTicksPerSecond);
  EXPECT_FALSE(agent->isStopped);
  EXPECT_NEAR(flatSpeed(*agent), 2.0f, 0.05f);
  EXPECT_EQ(citizen->nextDestination, wayPoint);
  EXPECT_EQ(agent->destination, wayPoint);
  // The way is 12 units, about 6 seconds at speed 2. With the 2 seconds already walked this makes
  // 8, enough to arrive and come to rest.
  ticks(6 * kTicksPerSecond);
  EXPECT_TRUE(agent->isStopped);
  EXPECT_EQ(agent->speed, 0.0f);
  // The agent may stop up to its stoppingDistance of 0.5 short of the point; the rest is
  // tolerance.
  EXPECT_LT(flatDistance(citizen->gameObject().position(), wayPoint), 0.6f);
}

TEST_F(CitizenAiTest, AnAttackerWhosePlayerStepsBackToTwoWalksOnToItsWayPointAtThree) {
  const Vec3 wayPoint{0.0f, 0.0f, 10.0f};
  build({.floor = true, .citizenAt = {0.0f, 0.0f, -6.0f}, .wayPoints = {wayPoint}});
  ticks(8);
  putPlayerAt(-1.0f);
  ticks(8);
  ASSERT_TRUE(agent->isStopped);
  const Vec3 stoodAt = citizen->gameObject().position();
  // Two units is past the band that would keep it standing, so it hurries. The player is off to
  // the side along x and the way point ahead along z, which lets the checks below tell following
  // the route from chasing the player.
  putPlayerAt(-2.0f);
  ticks(kTicksPerSecond / 2);
  EXPECT_FALSE(agent->isStopped);
  EXPECT_EQ(agent->speed, 3.0f);
  EXPECT_EQ(agent->destination, wayPoint);
  EXPECT_NEAR(flatSpeed(*agent), 3.0f, 0.1f);
  const Vec3 now = citizen->gameObject().position();
  EXPECT_GT(now.z - stoodAt.z, 0.5f);                       // on along its route
  EXPECT_NEAR(now.x, stoodAt.x, 0.1f);                      // not after the player
  EXPECT_GT(glm::distance(now, player->position()), 2.0f);  // leaving them behind
}

TEST_F(CitizenAiTest, PartolCyclesTheRouteAndWrapsToTheFirst) {
  build({.wayPoints = {{0, 0, 5}, {5, 0, 5}, {5, 0, 0}}});
  // Set by hand so that the expected sequence does not depend on the index the citizen started
  // with.
  citizen->index = 0;
  std::vector<int> visited;
  for (int i = 0; i < 4; ++i) {
    citizen->partol();
    visited.push_back(citizen->index);
  }
  EXPECT_EQ(visited, (std::vector<int>{1, 2, 0, 1}));
}

TEST_F(CitizenAiTest, PartolRunsByNameFirstWithinPatrolTimeThenEveryPatrolTime) {
  build({.wayPoints = {{0, 0, 5}, {5, 0, 5}, {5, 0, 0}}, .patrolTime = 2.0f});
  // The timer is found by the method's name, so renaming partol means changing this string too.
  EXPECT_TRUE(scene().isInvoking(*citizen, "partol"));
  ASSERT_GE(citizen->index, 0);
  ASSERT_LT(citizen->index, 3);
  std::vector<int> advancedAt;
  int last = citizen->index;
  for (int frame = 1; frame <= 10 * kTicksPerSecond; ++frame) {
    ticks(1);
    if (citizen->index != last) {
      EXPECT_EQ(citizen->index, (last + 1) % 3);
      advancedAt.push_back(frame);
      last = citizen->index;
    }
  }
  // Even if the first advance comes as late as 2 s, others follow at about 4, 6 and 8 s, so ten
  // seconds hold at least four.
  ASSERT_GE(advancedAt.size(), 4u);
  EXPECT_LE(advancedAt.front(), 2 * kTicksPerSecond + 1);
  for (size_t i = 1; i < advancedAt.size(); ++i) {
    // Advances land on whole frames, so the gap of 128 may be off by one.
    EXPECT_NEAR(advancedAt[i] - advancedAt[i - 1], 2 * kTicksPerSecond, 1);
  }
}

TEST_F(CitizenAiTest, WithoutWayPointsItSchedulesNothingAndStandsStillWhenFar) {
  build({.wayPoints = {}});
  EXPECT_FALSE(scene().isInvoking(*citizen, "partol"));
  EXPECT_EQ(citizen->index, 0);
  ticks(2);
  EXPECT_TRUE(agent->isStopped);
  EXPECT_EQ(agent->speed, 0.0f);
  // Called by hand, as no timer runs here; with an empty route it must leave the index at 0.
  citizen->partol();
  EXPECT_EQ(citizen->index, 0);
  putPlayerAt(1.0f);
  // 64 ticks of counting and one that attacks, as with a citizen that has a route.
  ticks(kTicksPerSecond + 1);
  EXPECT_EQ(attacks(), 1);  // it still meets the player
}

TEST_F(CitizenAiTest, WithoutAPlayerItGoesAboutItsRoute) {
  build({});
  // The player goes after the citizen was built, so this covers losing a player as well as not
  // having one. The player pointer must not be used from here on.
  scene().destroyNow(*player);
  ticks(2);
  EXPECT_FALSE(agent->isStopped);
  EXPECT_EQ(agent->speed, 2.0f);
}

TEST_F(CitizenAiTest, EveryCitizenDrawsAnAvoidancePriorityFromOneToFifty) {
  std::vector<nav::NavAgent*> agents;
  play([&](Scene& s) {
    for (int i = 0; i < 60; ++i) {
      GameObject& body = s.create("citizen" + std::to_string(i));
      agents.push_back(&body.add<nav::NavAgent>());
      body.add<CitizenAi>();
    }
  });
  ticks(1);
  std::set<int> drawn;
  for (const nav::NavAgent* each : agents) {
    EXPECT_GE(each->avoidancePriority, 1);
    EXPECT_LE(each->avoidancePriority, 50);
    drawn.insert(each->avoidancePriority);
  }
  // The priorities are drawn at random, so the test asks for more than 10 different values among
  // 60 citizens, not for all 50.
  EXPECT_GT(drawn.size(), 10u);
}

}  // namespace
}  // namespace bd::testing
