/*
 * Drives one racer round an L-shaped line and checks how the pace component sets its speed. The
 * fixture builds the scene and fills the pointers to the race and the pace, so build must run
 * before a test uses them. The test then steps tick by tick, takes the distance covered from the
 * pace and the speed from the racer's agent, and keeps the fastest reading for each stretch of
 * road.
 */
#include "game/missions/racer_pace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "../on_foot/walk_test_scene.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "game/missions/race_manager.h"
#include "game/missions/racerai.h"

namespace bd::testing {
namespace {

using game::RaceManager;
using game::Racerai;
using game::RacerPace;

// A racer set up at the start of an L: 30 m north to the first route point, a right angle, 30 m
// east to the second. Its grip holds it on the corner only at a crawl, so it must brake for it.
class RacerPaceTest : public GameFixture {
 protected:
  static constexpr float kTop = 10.0f;
  static constexpr float kGrip = 2.0f;

  void build() {
    play([&](Scene& s) {
      buildFloor(s);
      race = &s.create("race").add<RaceManager>();
      race->isStart = true;
      // Both triggers lie across the road, 6 m wide and 1 m deep in the direction the racer
      // arrives from.
      GameObject& corner =
          triggerBox(s, "corner", "TargetRace", {-15.0f, 0.5f, 15.0f}, {6.0f, 2.0f, 1.0f});
      GameObject& end =
          triggerBox(s, "end", "TargetRace1", {15.0f, 0.5f, 15.0f}, {1.0f, 2.0f, 6.0f});
      GameObject& start = marker(s, "yer", {-15.0f, 0.0f, -15.0f});
      GameObject& body = marker(s, "racer", {-15.0f, 0.0f, -15.0f});
      auto& agent = body.add<nav::NavAgent>();
      agent.radius = 0.5f;
      // Well above the pace's own 5 and 8, so the agent's limit is not what holds the racer back.
      agent.acceleration = 20.0f;
      agent.anticipatesTurns = false;
      auto& box = body.add<physics::BoxCollider>();
      box.size = {1.0f, 1.0f, 1.0f};
      box.centre = {0.0f, 0.5f, 0.0f};
      kinematicBody(body);
      Racerai& racer = body.add<Racerai>();
      racer.racerAiRotas = {&corner, &end};
      racer.yer = &start;
      pace = &body.add<RacerPace>();
      pace->topSpeed = kTop;
      pace->acceleration = 5.0f;
      pace->braking = 8.0f;
      pace->cornerGrip = kGrip;
    });
  }
  RaceManager* race = nullptr;
  RacerPace* pace = nullptr;
};

TEST_F(RacerPaceTest, ItSpeedsUpOnTheStraightAndBrakesForTheCornerAhead) {
  build();
  EXPECT_NEAR(pace->lapLength(), 60.0f, 0.5f);
  const float cornerSpeed =
      std::sqrt(kGrip * game::RacePace::kCornerReach / (std::numbers::pi_v<float> * 0.5f));
  const nav::NavAgent& agent = *pace->gameObject().get<nav::NavAgent>();
  float fastestOnTheStraight = 0.0f;
  float fastestAtTheCorner = 0.0f;
  float fastestAfter = 0.0f;
  for (int tick = 0; tick < 12 * kTicksPerSecond; ++tick) {
    frames(1, kTick);
    const float along = pace->along();
    const float moving = glm::length(agent.velocity());
    // From standing, 10 m/s at 5 m/s² takes 10² / (2 × 5) = 10 m, so top speed is due before the
    // 15 m mark.
    if (along < 15.0f) {
      fastestOnTheStraight = std::max(fastestOnTheStraight, agent.speed);
    } else if (along > 28.0f && along < 32.0f) {
      // Taken from the real movement, not the speed setting, within 2 m either side of the corner
      // at 30 m.
      fastestAtTheCorner = std::max(fastestAtTheCorner, moving);
    } else if (along > 50.0f) {
      fastestAfter = std::max(fastestAfter, agent.speed);
    }
  }
  EXPECT_NEAR(fastestOnTheStraight, kTop, 0.01f);
  EXPECT_LT(fastestAtTheCorner, cornerSpeed + 0.3f);
  // A floor as well as a ceiling, so crawling round more than 1 m/s too slowly fails too.
  EXPECT_GT(fastestAtTheCorner, cornerSpeed - 1.0f);
  EXPECT_GT(fastestAfter, cornerSpeed + 3.0f) << "it accelerates out of the corner";
  EXPECT_GT(pace->along(), 55.0f) << "it came round the corner to the end of its line";
}

}  // namespace
}  // namespace bd::testing
