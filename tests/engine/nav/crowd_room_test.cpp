/*
 * Overfills the crowd by two agents and checks that those wait in line and get in, first come
 * first served, when an agent inside is destroyed or switched off.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nav_test_scene.h"

namespace bd::nav_test {
namespace {

using CrowdRoom = NavTest;

// Two more agents than the crowd has room for, on a grid over the floor.
TEST_F(CrowdRoom, AgentsTurnedAwayJoinAsPlacesFree) {
  constexpr int kSide = 33;
  constexpr int kAgents = nav::kMaxCrowdAgents + 2;
  // 33 a side at 1.2 apart spans -19.2 to 19.2; with more agents than 33 * 33 = 1089 the rows
  // would run on past that.
  static_assert(kSide * kSide >= kAgents);
  std::vector<nav::NavAgent*> agents;
  startWith([&](Scene& s) {
    buildFloor(s);
    for (int i = 0; i < kAgents; ++i) {
      GameObject& walker = s.create("walker" + std::to_string(i));
      walker.setPosition({-19.2f + 1.2f * static_cast<float>(i % kSide), 0.0f,
                          -19.2f + 1.2f * static_cast<float>(i / kSide)});
      agents.push_back(&walker.add<nav::NavAgent>());
    }
  });
  frames(1);
  // Agents are added in index order, so the two left over are the last two in the list.
  nav::NavAgent& firstWaiting = *agents[nav::kMaxCrowdAgents];
  nav::NavAgent& lastWaiting = *agents.back();
  ASSERT_EQ(world().crowdSize(), nav::kMaxCrowdAgents);
  EXPECT_EQ(world().waitingCount(), 2);
  EXPECT_FALSE(firstWaiting.inCrowd());
  frames(3);
  EXPECT_EQ(world().waitingCount(), 2) << "no room, however often it is asked";

  scene().destroyNow(agents.front()->gameObject());
  frames(1);
  EXPECT_TRUE(firstWaiting.inCrowd()) << "the first in line takes the place";
  EXPECT_FALSE(lastWaiting.inCrowd());
  EXPECT_EQ(world().crowdSize(), nav::kMaxCrowdAgents);

  // Index 1, because agents[0] points at the agent destroyed above and must not be used again.
  agents[1]->gameObject().setActive(false);
  frames(1);
  EXPECT_TRUE(lastWaiting.inCrowd()) << "an agent switched off gives up its place too";
  EXPECT_EQ(world().waitingCount(), 0);

  lastWaiting.SetDestination(lastWaiting.gameObject().position() + Vec3(0.0f, 0.0f, -0.6f));
  frames(1);
  EXPECT_TRUE(lastWaiting.moving()) << "and it is sent on its way";
}

}  // namespace
}  // namespace bd::nav_test
