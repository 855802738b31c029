#include "game/missions/lap_ghost.h"

#include <gtest/gtest.h>

#include <string>

#include "../game_fixture.h"
#include "game/missions/race_manager.h"
#include "game/state/best_lap.h"

namespace bd::testing {
namespace {

using game::LapGhost;
using game::RaceManager;

constexpr float kTick = 1.0f / 64.0f;
constexpr Vec3 kStartLine{10.0f, 0.5f, 20.0f};

// A race manager with a start place and a car that the test drives by hand, the ghost's model
// and the ghost told of the race: no wallet and no racers, which the ghost does not need.
class LapGhostTest : public GameFixture {
 public:
  void SetUp() override {
    play([this](Scene& s) {
      race = &s.create("RaceManager").add<RaceManager>();
      race->startPlace = &s.create("StartPlace");
      race->startPlace->setPosition(kStartLine);
      car = &s.create("Car");
      race->myCar = car;
      model = &s.create("GhostCar");
      ghost = &s.create("LapGhost").add<LapGhost>();
      ghost->race = race;
      ghost->ghost = model;
      race->lapGhost = ghost;
    });
    frames(1, kTick);
  }

  // Set up at the line, go, and drive along -z (the start place faces south) at `speed`.
  void raceFor(float seconds, float speed) {
    race->startRaceOnee();
    frames(2, kTick);
    race->Startttt();
    const int ticks = static_cast<int>(seconds / kTick + 0.5f);
    for (int i = 0; i < ticks; ++i) {
      const float t = race->raceSeconds() + kTick;  // where the car is at the end of the tick
      car->setPosition(kStartLine + Vec3(0.0f, 0.0f, -speed * t));
      frames(1, kTick);
    }
  }
  float keptSeconds() {
    std::string problem;
    const auto lap = game::readBestLap(store, problem);
    return lap ? lap->seconds : 0.0f;
  }

  RaceManager* race = nullptr;
  GameObject* car = nullptr;
  GameObject* model = nullptr;
  LapGhost* ghost = nullptr;
};

TEST_F(LapGhostTest, AWonLapIsKeptAndItsGhostDrivesItInTheNextRace) {
  EXPECT_FALSE(model->activeSelf()) << "no race, no ghost";
  raceFor(5.0f, 20.0f);
  EXPECT_FALSE(model->activeSelf()) << "no lap kept yet, no ghost";
  race->earnRaceOnePrize();
  const float won = keptSeconds();
  EXPECT_NEAR(won, 5.0f, 0.05f);
  EXPECT_FLOAT_EQ(ghost->bestLapTime, won);

  race->startRaceOnee();
  frames(1, kTick);
  EXPECT_TRUE(model->activeSelf()) << "waiting at the line, the ghost waits there too";
  EXPECT_NEAR(model->position().z, kStartLine.z, 1e-3f);
  race->Startttt();
  for (int i = 0; i < 128; ++i) {  // two seconds, the player standing still
    frames(1, kTick);
  }
  const float t = race->raceSeconds();
  EXPECT_NEAR(model->position().z, kStartLine.z - 20.0f * t, 0.3f) << "at " << t << " s";
  EXPECT_NEAR(model->position().x, kStartLine.x, 0.06f);
  EXPECT_NEAR(model->eulerAngles().y, car->eulerAngles().y, 0.1f);
  race->loseRace();
  frames(1, kTick);
  EXPECT_FALSE(model->activeSelf()) << "gone with the race";
  EXPECT_FLOAT_EQ(keptSeconds(), won) << "a lost race keeps the lap";
}

TEST_F(LapGhostTest, OnlyAFasterWinReplacesTheKeptLap) {
  raceFor(5.0f, 20.0f);
  race->earnRaceOnePrize();
  const float first = keptSeconds();
  raceFor(6.0f, 15.0f);
  race->earnRaceOnePrize();
  EXPECT_FLOAT_EQ(keptSeconds(), first) << "slower";
  raceFor(4.0f, 25.0f);
  race->earnRaceOnePrize();
  EXPECT_NEAR(keptSeconds(), 4.0f, 0.05f) << "faster";
}

TEST_F(LapGhostTest, AKeptLapThatDoesNotReadIsDroppedAndTheRaceGoesOn) {
  store.setString(game::kBestLapKey, "lap1:garbled!");
  raceFor(3.0f, 20.0f);
  EXPECT_FALSE(model->activeSelf());
  EXPECT_FLOAT_EQ(ghost->bestLapTime, 0.0f);
  EXPECT_TRUE(race->isStart);
  race->earnRaceOnePrize();
  EXPECT_NEAR(keptSeconds(), 3.0f, 0.05f) << "any win takes its place";
}

}  // namespace
}  // namespace bd::testing
