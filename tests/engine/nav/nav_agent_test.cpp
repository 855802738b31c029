/*
 * Sends a single agent over a floor, in most tests round a wall, and checks how it moves, turns,
 * stops and reports the distance left. A test places the agent, gives it a destination and then
 * lets time pass with frames() or walk(), reading the agent's state in between. Several tests also
 * follow its place in the crowd, which it gives up when deactivated or destroyed and takes again
 * when activated.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "nav_test_scene.h"

namespace bd::nav_test {
namespace {

using NavAgentTest = NavTest;

TEST_F(NavAgentTest, WalksRoundTheWallAndStopsWithinItsStoppingDistance) {
  nav::NavAgent& agent = startWithAgent();
  agent.stoppingDistance = 1.0f;
  agent.SetDestination(kGoal);
  GameObject& walker = agent.gameObject();

  bool crossedWall = false;
  // moving() may still be false before the first frame, so that frame runs regardless. The limit
  // of 60 * 30 = 1800 frames makes an agent that never arrives fail the test rather than hang it.
  for (int i = 0; i < 60 * 30 && (agent.moving() || i == 0); ++i) {
    frames(1);
    const Vec3 at = walker.position();
    // Once true it stays true, so a single frame spent inside the wall's strip is enough to fail.
    crossedWall = crossedWall || (std::abs(at.x) < kWallHalfLength && std::abs(at.z) < 0.5f);
  }
  EXPECT_FALSE(agent.moving()) << "it got there";
  EXPECT_FALSE(crossedWall);
  EXPECT_LE(flatDistance(walker.position(), kGoal), 1.0f + 0.01f);
  // The upper bound alone would also pass for an agent that walked right up to the goal.
  EXPECT_GT(flatDistance(walker.position(), kGoal), 0.5f) << "it stopped at the distance";
  EXPECT_EQ(agent.velocity(), Vec3(0.0f));

  const Vec3 stoppedAt = walker.position();
  frames(120);
  EXPECT_LT(glm::distance(walker.position(), stoppedAt), 1e-3f) << "a stopped agent stays";
}

TEST_F(NavAgentTest, FacesTheWayItWalksAtItsTurningSpeed) {
  nav::NavAgent& agent = startWithAgent({-5.0f, 0.0f, -8.0f});
  agent.angularSpeed = 90.0f;
  agent.SetDestination({5.0f, 0.0f, -8.0f});  // along +x, a quarter turn from the start
  frames(6);
  const float turned =
      math::angleBetween(Quat(1.0f, 0.0f, 0.0f, 0.0f), agent.gameObject().rotation());
  EXPECT_GT(turned, 0.0f);
  // The most it can turn in six frames: with a kFrame of 1/60 s that is 90 * 6 / 60 = 9 degrees.
  EXPECT_LE(turned, 90.0f * 6.0f * core_test::kFrame + 0.01f) << "no faster than angularSpeed";
  frames(60);
  EXPECT_GT(agent.gameObject().forward().x, 0.99f) << "facing along +x";
}

TEST_F(NavAgentTest, IsStoppedHoldsItStillUntilReleased) {
  nav::NavAgent& agent = startWithAgent();
  agent.SetDestination(kGoal);
  frames(30);
  agent.isStopped = true;
  // One frame for the hold to take effect before the position is noted.
  frames(1);
  const Vec3 heldAt = agent.gameObject().position();
  frames(120);
  EXPECT_LT(glm::distance(agent.gameObject().position(), heldAt), 1e-3f);
  EXPECT_EQ(agent.velocity(), Vec3(0.0f));

  agent.isStopped = false;
  walk(agent);
  EXPECT_FALSE(agent.moving());
  EXPECT_LT(flatDistance(agent.gameObject().position(), kGoal), 0.1f) << "on to the same goal";
}

TEST_F(NavAgentTest, AnInactiveAgentIsOutOfTheCrowdUntilActivated) {
  nav::NavAgent& agent = startWithAgent();
  ASSERT_EQ(world().crowdSize(), 1);
  agent.SetDestination(kGoal);
  frames(20);
  GameObject& walker = agent.gameObject();
  walker.setActive(false);
  // No frame is run in between: leaving the crowd, like joining it again below, happens within
  // setActive itself.
  EXPECT_EQ(world().crowdSize(), 0);
  const Vec3 leftAt = walker.position();
  frames(60);
  EXPECT_EQ(walker.position(), leftAt);

  // It comes back where its object is now.
  walker.setPosition({0.0f, 0.0f, -15.0f});
  walker.setActive(true);
  EXPECT_EQ(world().crowdSize(), 1);
  frames(1);
  // The leeway covers the one frame it has already had to walk.
  EXPECT_LT(flatDistance(walker.position(), Vec3(0.0f, 0.0f, -15.0f)), 0.2f);
  walk(agent);
  EXPECT_LT(flatDistance(walker.position(), kGoal), 0.1f) << "still bound for its destination";
}

TEST_F(NavAgentTest, ADestroyedAgentLeavesTheCrowd) {
  nav::NavAgent& agent = startWithAgent();
  agent.SetDestination(kGoal);
  frames(5);
  // The agent reference dangles from here on, so the rest asks only for the crowd's size.
  scene().destroyNow(agent.gameObject());
  EXPECT_EQ(world().crowdSize(), 0);
  frames(5);  // the crowd steps on without it
  EXPECT_EQ(world().crowdSize(), 0);
}

TEST_F(NavAgentTest, TimeScaleZeroFreezesIt) {
  nav::NavAgent& agent = startWithAgent();
  agent.SetDestination(kGoal);
  frames(10);
  clock().timeScale = 0.0f;
  const Vec3 frozenAt = agent.gameObject().position();
  frames(60);
  // Exact equality, since no time passes and so not even a tiny step is allowed.
  EXPECT_EQ(agent.gameObject().position(), frozenAt);

  clock().timeScale = 1.0f;
  frames(10);
  EXPECT_GT(flatDistance(agent.gameObject().position(), frozenAt), 0.1f);
}

TEST_F(NavAgentTest, RemainingDistanceShrinksAlongThePath) {
  nav::NavAgent& agent = startWithAgent();
  EXPECT_EQ(agent.remainingDistance(), 0.0f) << "no destination yet";
  agent.stoppingDistance = 0.5f;
  agent.SetDestination(kGoal);
  const float atStart = agent.remainingDistance();
  // The way round an end of the wall is two slanted legs, each the hypotenuse of half the wall's
  // length and the goal's distance from it, less 0.5 of leeway.
  EXPECT_GT(atStart, 2.0f * std::hypot(kWallHalfLength, kGoal.z) - 0.5f) << "round the wall";

  float last = atStart;
  for (int second = 0; second < 3; ++second) {
    frames(60);
    const float now = agent.remainingDistance();
    // Each round of 60 frames must bring it more than 1 unit nearer, so a stalled agent fails.
    EXPECT_LT(now, last - 1.0f);
    last = now;
  }
  walk(agent);
  // The distance is counted to the destination itself, so an agent that stops 0.5 short may still
  // report up to that much.
  EXPECT_LE(agent.remainingDistance(), 0.5f + 0.01f);
}

// The path it follows is searched for again only when something changes; each time it must
// agree with a fresh search from where the agent is.
TEST_F(NavAgentTest, RemainingDistanceAgreesWithAFreshSearchAsThingsChange) {
  nav::NavAgent& agent = startWithAgent();
  GameObject& walker = agent.gameObject();
  // Reads position and destination anew at each call, so it follows every change below. The result
  // is dereferenced unchecked, so a path must exist from wherever the agent stands.
  const auto searched = [&] { return *world().pathLength(walker.position(), agent.destination); };
  agent.SetDestination(kGoal);
  for (int step = 0; step < 4; ++step) {
    SCOPED_TRACE(step);
    frames(30);
    EXPECT_NEAR(agent.remainingDistance(), searched(), 0.3f);
  }

  agent.SetDestination({-5.0f, 0.0f, -12.0f});
  // No frame has run since the change, so the answer cannot come from the old path; hence the
  // tight 0.01, against 0.3 for an agent under way.
  EXPECT_NEAR(agent.remainingDistance(), searched(), 0.01f) << "a new destination, at once";
  agent.destination = {5.0f, 0.0f, 12.0f};
  EXPECT_NEAR(agent.remainingDistance(), searched(), 0.01f) << "the field written by a script";
  frames(20);
  EXPECT_NEAR(agent.remainingDistance(), searched(), 0.3f);

  walker.setPosition({-15.0f, 0.0f, -15.0f});
  // Tells the engine that the object was moved from outside; it comes before the distance is read.
  engine->objectPlaced(walker);
  EXPECT_NEAR(agent.remainingDistance(), searched(), 0.01f) << "put somewhere else by hand";
  walk(agent);
  EXPECT_LE(agent.remainingDistance(), nav::kArrivalTolerance + 0.01f);
}

// Held or arrived, the crowd forgets the way; the agent does not.
TEST_F(NavAgentTest, AHeldAgentStillKnowsHowFarItHasToGo) {
  nav::NavAgent& agent = startWithAgent();
  agent.SetDestination(kGoal);
  frames(30);
  agent.isStopped = true;
  frames(30);
  const float fresh = *world().pathLength(agent.gameObject().position(), kGoal);
  // Makes sure there is a real distance left, as two values near zero would agree for nothing.
  EXPECT_GT(fresh, 10.0f);
  EXPECT_NEAR(agent.remainingDistance(), fresh, 0.3f);

  agent.isStopped = false;
  walk(agent);
  frames(30);
  EXPECT_LT(agent.remainingDistance(), 0.1f) << "there, and standing";
}

TEST_F(NavAgentTest, ScriptFieldsReadAndMoveTheAgent) {
  nav::NavAgent& agent = startWithAgent();
  const TypeInfo* type = types.of<nav::NavAgent>();
  ASSERT_NE(type, nullptr);
  for (const char* name : {"speed", "isStopped", "stoppingDistance", "remainingDistance",
                           "destination", "avoidancePriority"}) {
    EXPECT_NE(type->field(name), nullptr) << name;
  }
  // An empty setter is what marks a field as read-only.
  EXPECT_FALSE(type->field("remainingDistance")->set) << "read-only";

  // The text has to name the same point as kGoal, which the last check measures against.
  ASSERT_EQ(type->field("destination")->set(agent, "0, 0, 8"), WriteResult::Ok);
  ASSERT_EQ(type->field("speed")->set(agent, "5"), WriteResult::Ok);
  frames(1);
  EXPECT_TRUE(agent.moving()) << "writing the destination sends it off";
  EXPECT_GT(std::get<float>(type->field("remainingDistance")->get(agent)), 20.0f);
  walk(agent);
  EXPECT_LT(flatDistance(agent.gameObject().position(), kGoal), 0.1f);
}

TEST_F(NavAgentTest, ADestinationOffTheMeshLeavesItStanding) {
  nav::NavAgent& agent = startWithAgent();
  agent.SetDestination({200.0f, 0.0f, 200.0f});
  frames(30);
  EXPECT_FALSE(agent.moving());
  EXPECT_LT(flatDistance(agent.gameObject().position(), kStart), 0.2f);
  // Infinity rather than 0, so that comparing it with a stopping distance does not look like an
  // arrival.
  EXPECT_TRUE(std::isinf(agent.remainingDistance()));
}

TEST_F(NavAgentTest, AgentsMadeBeforeTheirFloorStillWalk) {
  nav::NavAgent* agent = nullptr;
  startWith([&](Scene& s) {
    GameObject& walker = s.create("walker");
    walker.setPosition(kStart);
    // Added before the floor is built, so there is no ground for it to join the crowd on yet.
    agent = &walker.add<nav::NavAgent>();
    buildFloorWithWall(s);
  });
  agent->SetDestination(kGoal);
  frames(1);
  EXPECT_EQ(world().crowdSize(), 1);
  walk(*agent);
  EXPECT_LT(flatDistance(agent->gameObject().position(), kGoal), 0.1f);
}

}  // namespace
}  // namespace bd::nav_test
