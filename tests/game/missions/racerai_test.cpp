/*
 * Drives Racerai through a fixed course of nine checkpoints and checks its progress index, its
 * finished state, the destination it gives its agent and the losses it reports. Most tests call
 * build() for a scene of volumes, a race manager and grouped racers, then hand trigger entries to
 * the racer through enter(). A loss travels from the racer to the race manager's result label,
 * where countLoss() reads it and clears it. build() has to run first, because it fills the
 * pointers and lists that the helpers and tests share. The last test makes no entries by hand and
 * lets two racers drive.
 */
#include "game/missions/racerai.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../on_foot/walk_test_scene.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/ui/widgets.h"
#include "game/missions/race_manager.h"

namespace bd::testing {
namespace {

using game::RaceManager;
using game::Racerai;

// The position in this list is the checkpoint number that the tests pass around. The first tag has
// no digit, so a tag cannot be made by appending the number; look it up here.
const std::vector<std::string> kCheckpoints{"TargetRace",  "TargetRace1", "TargetRace2",
                                            "TargetRace3", "TargetRace4", "TargetRace5",
                                            "TargetRace6", "TargetRace7", "TargetRace8"};

// Route point k is the checkpoint volume of checkpoint k, 4 apart along x; the racers stand in a
// group, each with its own agent and a kinematic trigger-reporting box.
class RaceraiTest : public GameFixture {
 protected:
  // raceSetUp reaches the manager before the racers exist, so they find it in place when they
  // start. routePoints shortens only the route given to each racer; all nine volumes are still
  // made. It must not exceed nine, since points is indexed without a check.
  void build(int racerCount = 1, bool raceSetUp = false, size_t routePoints = 9) {
    play([&](Scene& s) {
      buildFloor(s);
      race = &s.create("race").add<RaceManager>();
      race->isStart = raceSetUp;
      race->ForWinOrLose = &s.create("ForWinOrLose").add<ui::TextLabel>();
      for (size_t k = 0; k < kCheckpoints.size(); ++k) {
        // Point 0 lies at x = -16 and point 8 at -16 + 4 * 8 = 16, so the route is 32 units long.
        points.push_back(&triggerBox(s, "point" + std::to_string(k), kCheckpoints[k],
                                     Vec3(-16.0f + 4.0f * static_cast<float>(k), 0.5f, 0.0f),
                                     Vec3(1.0f, 2.0f, 6.0f)));
      }
      group = &s.create("raceCars");
      race->raceCars = group;
      for (int i = 0; i < racerCount; ++i) {
        // Start places lie at z = 0 while the bodies are made at z = 10 and beyond. A racer that
        // was moved to its start place can therefore be told from one that stayed put.
        GameObject& start =
            marker(s, "yer" + std::to_string(i), Vec3(-18.0f - 3.0f * i, 0.0f, 0.0f));
        GameObject& body =
            marker(s, "racer" + std::to_string(i), Vec3(-18.0f, 0.0f, 10.0f + 3.0f * i));
        body.setParent(group);
        auto& agent = body.add<nav::NavAgent>();
        agent.speed = 8.0f;
        agent.radius = 0.5f;
        auto& box = body.add<physics::BoxCollider>();
        box.size = {1.0f, 1.0f, 1.0f};
        box.centre = {0.0f, 0.5f, 0.0f};
        kinematicBody(body);
        Racerai& racer = body.add<Racerai>();
        for (size_t k = 0; k < routePoints; ++k) {
          racer.racerAiRotas.push_back(points[k]);
        }
        racer.yer = &start;
        racers.push_back(&racer);
      }
    });
    frames(1, kTick);
  }
  // Calls the trigger handler directly, so the racer needs no physical overlap and can enter
  // checkpoints in any order. The loss is counted after each entry, before another report could
  // write the same text again.
  void enter(Racerai& racer, const std::string& tag) {
    for (GameObject* point : points) {
      if (point->tag() == tag) {
        racer.onTriggerEnter(*point->get<Collider>());
        countLoss();
      }
    }
  }
  // A loss shows on the result label, which is cleared again so the next one is seen too.
  void countLoss() {
    // The null check comes first because one test destroys the manager and clears race.
    if (race && race->ForWinOrLose->text == "You Lose!") {
      ++losses;
      race->ForWinOrLose->text.clear();
    }
  }
  nav::NavAgent& agentOf(Racerai& racer) { return *racer.gameObject().get<nav::NavAgent>(); }

  RaceManager* race = nullptr;
  int losses = 0;
  GameObject* group = nullptr;
  std::vector<GameObject*> points;
  std::vector<Racerai*> racers;
};

struct CheckpointCase {
  const char* name;
  std::vector<int> passed;  // checkpoints entered, in order
  // Expected progress, also used to look up the expected destination in points, so it must stay
  // within 0 to 8.
  int32_t index;
  bool finish;
  int losses;
};

class RaceraiCheckpointTest : public RaceraiTest,
                              public ::testing::WithParamInterface<CheckpointCase> {};

TEST_P(RaceraiCheckpointTest, CountsOnlyCheckpointsInOrder) {
  const CheckpointCase& c = GetParam();
  build();
  Racerai& racer = *racers[0];
  for (int k : c.passed) {
    enter(racer, kCheckpoints[static_cast<size_t>(k)]);
  }
  EXPECT_EQ(racer.index, c.index);
  EXPECT_EQ(racer.finished(), c.finish);
  EXPECT_EQ(losses, c.losses);
  // It heads for the route point of its progress.
  EXPECT_EQ(agentOf(racer).destination, points[static_cast<size_t>(c.index)]->position());
}

// Only the checkpoint matching the index advances it: for {0, 2, 3}, 0 moves the index to 1, then
// 2 and 3 do not match and it stays there. Entering 7 gives index 8 and sets finished, but a loss
// is reported only by entering 8 after that, once per entry.
INSTANTIATE_TEST_SUITE_P(
    Routes, RaceraiCheckpointTest,
    ::testing::Values(
        CheckpointCase{"AllInOrderWins", {0, 1, 2, 3, 4, 5, 6, 7, 8}, 8, true, 1},
        CheckpointCase{
            "FinishBeforeTheLastCheckpointIsNoWin", {0, 1, 2, 3, 4, 5, 6, 8}, 7, false, 0},
        CheckpointCase{"FinishAtTheStartIsNoWin", {8}, 0, false, 0},
        CheckpointCase{"ASkippedCheckpointHoldsItBack", {0, 2, 3}, 1, false, 0},
        CheckpointCase{"ACheckpointTwiceCountsOnce", {0, 0, 1, 1}, 2, false, 0},
        CheckpointCase{"LastCheckpointSetsFinish", {0, 1, 2, 3, 4, 5, 6, 7}, 8, true, 0},
        CheckpointCase{"EveryFinishAfterwardsReports", {0, 1, 2, 3, 4, 5, 6, 7, 8, 8}, 8, true, 2}),
    [](const ::testing::TestParamInfo<CheckpointCase>& info) { return info.param.name; });

TEST_F(RaceraiTest, OtherTagsAreIgnored) {
  build();
  Racerai& racer = *racers[0];
  // Only the tag changes; the volume keeps its collider and its place in the route, so the tag
  // alone decides that the entry is ignored.
  points[0]->setTag("Race1");
  racer.onTriggerEnter(*points[0]->get<Collider>());
  EXPECT_EQ(racer.index, 0);
}

TEST_F(RaceraiTest, ShownWithARaceSetUpItStandsAtItsStartPlaceFromTheBeginning) {
  build(1, true);
  Racerai& racer = *racers[0];
  // The agent may already have driven for a tick, at most 8 / 64 = 0.125 units, which the
  // tolerance of 0.2 allows for.
  EXPECT_NEAR(racer.gameObject().position().x, racer.yer->position().x, 0.2f);
  EXPECT_NEAR(racer.gameObject().position().z, racer.yer->position().z, 0.2f);
  EXPECT_EQ(agentOf(racer).destination, points[0]->position());
  for (int k = 0; k < 3; ++k) {
    enter(racer, kCheckpoints[static_cast<size_t>(k)]);
  }
  group->setActive(false);
  // Moved well away while hidden, so that standing at the start place afterwards proves that being
  // shown again put it there.
  racer.gameObject().setPosition(Vec3(5.0f, 0.0f, 10.0f));
  group->setActive(true);
  frames(1, kTick);
  EXPECT_EQ(racer.index, 0);
  EXPECT_NEAR(racer.gameObject().position().x, racer.yer->position().x, 0.2f);
  EXPECT_NEAR(racer.gameObject().position().z, racer.yer->position().z, 0.2f);
  EXPECT_EQ(agentOf(racer).destination, points[0]->position());
}

TEST_F(RaceraiTest, ShownWithNoRaceItStaysWhereItIsAndKeepsItsProgress) {
  build(1, false);
  Racerai& racer = *racers[0];
  for (int k = 0; k < 3; ++k) {
    enter(racer, kCheckpoints[static_cast<size_t>(k)]);
  }
  group->setActive(false);
  const Vec3 placed = racer.gameObject().position();
  group->setActive(true);
  EXPECT_EQ(racer.index, 3);
  // Being shown again aims the agent at the first route point even though the index stays at 3.
  EXPECT_EQ(agentOf(racer).destination, points[0]->position());
  EXPECT_EQ(racer.gameObject().position(), placed);
}

TEST_F(RaceraiTest, AShortRouteKeepsItsWayAndStillCountsTheCheckpoint) {
  build(1, false, 4);
  Racerai& racer = *racers[0];
  for (int k = 0; k < 9; ++k) {
    enter(racer, kCheckpoints[static_cast<size_t>(k)]);
  }
  EXPECT_EQ(racer.index, 8);
  EXPECT_EQ(losses, 1);
  // The route ends at point 3, so from index 4 on there is no point to head for and the last
  // destination remains.
  EXPECT_EQ(agentOf(racer).destination, points[3]->position());
}

TEST_F(RaceraiTest, AFinishWithNoRaceManagerIsHeardByNoOne) {
  build();
  Racerai& racer = *racers[0];
  scene().destroyNow(race->gameObject());
  race = nullptr;
  frames(1, kTick);
  for (int k = 0; k < 9; ++k) {
    enter(racer, kCheckpoints[static_cast<size_t>(k)]);
  }
  EXPECT_TRUE(racer.finished());
}

TEST_F(RaceraiTest, DrivesTheRouteAndTheFirstOfTwoToFinishLosesTheRace) {
  build(2, true);
  int frame = 0;
  // The cap of 20 seconds ends the loop if the group is never hidden; the checks below then fail
  // instead of the test hanging.
  for (; frame < 20 * kTicksPerSecond && group->activeSelf(); ++frame) {
    frames(1, kTick);
    countLoss();
  }
  // 32 units of route at 8 units a second, starting from rest.
  EXPECT_GT(frame, 4 * kTicksPerSecond);
  EXPECT_EQ(losses, 1);
  EXPECT_FALSE(race->isStart);
  EXPECT_FALSE(group->activeSelf());
  EXPECT_TRUE(racers[0]->finished() || racers[1]->finished());
  // One more second shows that the other racer, hidden with the group, does not report a second
  // loss.
  for (int more = 0; more < kTicksPerSecond; ++more) {
    frames(1, kTick);
    countLoss();
  }
  EXPECT_EQ(losses, 1);
}

}  // namespace
}  // namespace bd::testing
