#include "game/missions/race_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "../../engine/prefs/prefs_test_support.h"
#include "../../support/shipped_roster.h"
#include "../game_fixture.h"
#include "engine/core/type_builder.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/widgets.h"
#include "game/state/money.h"
#include "game/vehicles/car_cont.h"
#include "game/vehicles/car_mission_zones.h"

namespace bd::testing {
namespace {

using game::CarCont;
using game::Money;
using game::RaceManager;

constexpr float kTick = 1.0f / 64.0f;  // adds up without rounding
constexpr int kTicksPerSecond = 64;
constexpr int kStartMoney = 1000;
constexpr Vec3 kStartPlace{10.0f, 0.3f, 20.0f};
constexpr Vec3 kParkourPlace{-30.0f, 0.3f, 5.0f};
constexpr Vec3 kCarAt{0.0f, 0.3f, -40.0f};

// Reads the object's own flag and not its parents', so a child of a hidden group can still count
// as shown.
bool shown(const Ref<GameObject>& object) {
  return object->activeSelf();
}
// For components such as labels and buttons, this asks the object they sit on. A Ref<GameObject>
// matches both overloads equally well, and the language then prefers the one that is not a
// template.
template <class C>
bool shown(const Ref<C>& part) {
  return part->gameObject().activeSelf();
}

// The city's mission pieces as the race manager expects them: a wallet, a one-tonne box car
// driven by a CarCont, with its race and parkour zone rows, on wide ground, eight selectable cars,
// three racers with their start places, the route, the parkour course, the jetpack mission and
// every label and button, each on its own object. The scene leaves the race pieces hidden and the
// traffic showing.
class RaceManagerTest : public GameFixture {
 public:
  void SetUp() override { build(); }

  // Tests call this again to load the scene afresh. It replaces race and car, so pointers taken
  // from the earlier scene must not be used afterwards. Settings such as raceTime, knowsCars and
  // stored keys have to be in place before the call, because the manager takes them up while the
  // scene starts.
  void build() {
    // Money already saved is left alone, so winnings carry over from one build to the next. A test
    // that wants 1000 again erases the store first.
    if (!store.hasKey("prefMoney")) {
      store.setInt("prefMoney", kStartMoney);
    }
    play([this](Scene& s) {
      s.create("Wallet").add<Money>();
      GameObject& ground = s.create("Ground");
      ground.setPosition({0.0f, -0.5f, 0.0f});
      // One metre thick and centred half a metre down, which puts its top at y = 0. The car's box
      // is 0.5 m high and starts at y = 0.3, so it hangs 0.05 m clear of the ground.
      ground.add<physics::BoxCollider>().size = {200.0f, 1.0f, 200.0f};
      race = &s.create("RaceManager").add<RaceManager>();
      race->geriSayimForParkour = 30.0f;
      if (raceTime) {
        race->lapTimerF = *raceTime;
      }
      buildCar(s);
      buildRace(s);
      buildMissions(s);
      buildControls(s);
    });
    // One frame lets the manager finish starting, so a test sees the car it has chosen and the
    // start-up changes it has made.
    frames(1, kTick);
  }

  void buildCar(Scene& s) {
    GameObject& body = s.create("Car");
    body.setPosition(kCarAt);
    body.add<physics::RigidBody>().setMass(1000.0f);
    body.add<physics::BoxCollider>().size = {1.8f, 0.5f, 4.0f};
    car = &body.add<CarCont>();
    body.add<game::CarMissionZones>();  // finds the car beside it
    race->myCar = &body;
    if (knowsCars) {
      race->carKeys = shippedCarKeys();
    }
    // These are bare objects with no rigid body. Once the manager has picked one of them as myCar,
    // body() has nothing to return, so the tests of the car choice compare pointers only.
    for (int i = 0; i < 8; ++i) {
      race->myCars.push_back(&s.create("Choice" + std::to_string(i)));
    }
  }

  void buildRace(Scene& s) {
    race->startPlace = &s.create("StartPlace");
    race->startPlace->setPosition(kStartPlace);
    race->raceCars = &hidden(s, "RaceCars");
    for (int i = 0; i < 3; ++i) {
      GameObject& place = s.create("StartPlaceAI" + std::to_string(i));
      place.setPosition({20.0f + 3.0f * static_cast<float>(i), 0.0f, 20.0f});
      race->startPlaceAI.push_back(&place);
      GameObject& racer = s.create("Racer" + std::to_string(i), race->raceCars.get());
      // Well away from the start places at x = 20, 23 and 26, so a racer found at its place must
      // have been moved there.
      racer.setPosition({50.0f, 0.0f, 50.0f});
      race->raceCarsAlone.push_back(&racer);
    }
    race->raceEnv = &hidden(s, "RaceEnv");
    race->raceOneRotas = &hidden(s, "RaceOneRotas");
    for (const char* tag : {"TargetRace7", "TargetRace8"}) {
      GameObject& checkpoint = s.create(tag, race->raceOneRotas.get());
      checkpoint.setTag(tag);
      // Fifty metres up, out of reach of a car on the ground. The physics does not report these
      // volumes by itself, and a test decides through carTouches when the car meets one.
      checkpoint.setPosition({0.0f, 50.0f, 100.0f});
      checkpoint.add<physics::BoxCollider>().isTrigger = true;
    }
    race->aiCars = &s.create("AiCars");
    race->aiChars = &s.create("AiChars");
  }

  void buildMissions(Scene& s) {
    race->startPlaceParkour = &hidden(s, "StartPlaceParkour");
    race->startPlaceParkour->setPosition(kParkourPlace);
    race->ParkourRaceEnv = &hidden(s, "ParkourRaceEnv");
    race->loseParkourCond = &hidden(s, "LoseParkourCond");
    for (const char* tag : {"LosePar", "FinishPar"}) {
      GameObject& end = s.create(tag, race->ParkourRaceEnv.get());
      end.setTag(tag);
      end.setPosition({0.0f, 50.0f, -100.0f});
      end.add<physics::BoxCollider>().isTrigger = true;
    }
    race->Cups = &hidden(s, "Cups");
    race->startJetPlace = &s.create("StartJetPlace");
  }

  void buildControls(Scene& s) {
    race->LapTimer = &label(s, "LapTimer");
    race->ForWinOrLose = &label(s, "ForWinOrLose");
    race->GoldEarn = &label(s, "GoldEarn");
    race->AreUReady = &label(s, "AreUReady");
    race->JetPackTimer = &label(s, "JetPackTimer");
    race->CupCounter = &label(s, "CupCounter");
    race->jetPackAtten = &label(s, "JetPackAtten");
    race->WinOrLoseText = &label(s, "WinOrLoseText");
    race->exitCar = &s.create("ExitCar").add<ui::Button>();
    race->startRaceOne = &s.create("StartRaceOne").add<ui::Button>();
    // Closed to begin with, since placing the bet is what opens it.
    race->startRaceOne->interactable = false;
    race->StartttButton = &s.create("StartttButton").add<ui::Button>();
    race->StartttButton->gameObject().setActive(false);
    ui::Button& nitro = s.create("Nitro").add<ui::Button>();
    nitro.image = &nitro.gameObject().add<ui::Image>();
    nitro.gameObject().setActive(false);
    race->nitrobutton = &nitro;
  }

  static GameObject& hidden(Scene& s, const std::string& name) {
    GameObject& object = s.create(name);
    object.setActive(false);
    return object;
  }
  static ui::TextLabel& label(Scene& s, const std::string& name) {
    auto& text = hidden(s, name).add<ui::TextLabel>();
    return text;
  }

  // As a bound button or a script calls it.
  void call(const char* operation) {
    // Looks the operation up by its registered name, so a renamed or unregistered one fails here.
    // The assertion leaves only this helper, and the calling test runs on after the failure.
    const OperationInfo* op = types.find("RaceManager")->operation(operation);
    ASSERT_NE(op, nullptr) << operation;
    EXPECT_TRUE(op->call(*race, std::nullopt)) << operation;
  }
  // Rounds to the nearest whole frame: 3.9 s at 1/64 s is 249.6, so 250 frames run, which is
  // 3.90625 s.
  void seconds(float count, float dt = kTick) { frames(static_cast<int>(count / dt + 0.5f), dt); }
  // The car in a volume of the race or the parkour course, as the physics reports it.
  void carTouches(const char* tag, bool staying = false) {
    GameObject* volume = findTagged(tag);
    ASSERT_NE(volume, nullptr) << tag;
    report(*volume->get<Collider>(), staying);
  }
  // To every component of the car, as the physics reports a volume.
  void report(Collider& volume, bool staying) {
    // The zone rows sit in a component of their own beside CarCont, so the volume goes to each
    // part of the car and whichever knows the tag answers. No physics step is needed, which is why
    // a touch also works while the time stands still.
    for (const auto& part : car->gameObject().components()) {
      staying ? part->onTriggerStay(volume) : part->onTriggerEnter(volume);
    }
  }
  // Goes through the direct children of both groups and ignores whether they are active, so a
  // volume is found even while its course is hidden.
  GameObject* findTagged(const char* tag) {
    for (const Ref<GameObject>& group : {race->raceOneRotas, race->ParkourRaceEnv}) {
      for (GameObject* child : group->children()) {
        if (child->tag() == tag) {
          return child;
        }
      }
    }
    return nullptr;
  }
  // Leaves the race waiting at the line with the clock stopped and 50 taken from the wallet. A
  // test that needs the time to run must still call Startttt.
  void setUpRace() {
    call("bet50");
    call("startRaceOnee");
  }
  void raceToTimeOut() {
    setUpRace();
    call("Startttt");
    // Cut short only after the start, as setting up a race gives it the full time. The 0.5 s is
    // exactly 32 ticks of 1/64 s, so the timer lands on 0 with the last frame run and the loss has
    // just happened on return.
    race->lapTimerF = 0.5f;
    seconds(0.5f);
  }
  // Somewhere else on the ground, still moving, as the player left it.
  void moveCarTo(Vec3 at) {
    race->myCar->setPosition(at);
    engine->objectPlaced(*race->myCar);
    // Moving again, so that a test which later finds the car at rest knows the manager stopped it.
    body().setVelocity({5.0f, 0.0f, 8.0f});
  }
  int money() const { return Money::instance.in(*engine)->currentMoney; }
  float timeScale() const { return engine->clock().timeScale; }
  physics::RigidBody& body() const { return *race->myCar->get<physics::RigidBody>(); }

  RaceManager* race = nullptr;
  CarCont* car = nullptr;
  // Left empty, the manager keeps its own 120 s, which the other race tests count on.
  std::optional<float> raceTime;  // the scene's, if it sets one
  bool knowsCars = true;          // false: the scene gives no cars' keys
};

TEST_F(RaceManagerTest, OneBetOpensTheStartButtonForOneRace) {
  call("bet50");
  call("bet50");
  EXPECT_EQ(money(), kStartMoney - 50) << "a second press takes nothing";
  EXPECT_TRUE(race->startRaceOne->interactable);
  // The wallet holds 950 here while the store still says 1000.
  EXPECT_EQ(store.getInt("prefMoney"), kStartMoney) << "the bet is not saved";
  call("startRaceOnee");
  call("Startttt");
  EXPECT_FALSE(race->startRaceOne->interactable);
  EXPECT_FLOAT_EQ(timeScale(), 1.0f);
  // The first race is still running at this point. Starting it used up the bet and closed the
  // button, so betting opens again at the start and not at the end: 1000 - 50 - 50 = 900.
  call("bet50");
  EXPECT_EQ(money(), kStartMoney - 100) << "the next race takes a new bet";
}

TEST_F(RaceManagerTest, ABetWithTooLittleMoneyDoesNothing) {
  // One short of the 50 the bet costs.
  Money::instance.in(*engine)->currentMoney = 49;
  call("bet50");
  EXPECT_EQ(money(), 49);
  EXPECT_FALSE(race->startRaceOne->interactable);
}

TEST_F(RaceManagerTest, SettingUpARaceWaitsAtTheStartLineWithTheTimeStill) {
  setUpRace();
  EXPECT_TRUE(race->isStart);
  EXPECT_FLOAT_EQ(timeScale(), 0.0f);
  EXPECT_FALSE(shown(race->aiCars));
  EXPECT_FALSE(shown(race->aiChars));
  EXPECT_FALSE(shown(race->exitCar));
  EXPECT_TRUE(shown(race->raceCars));
  EXPECT_TRUE(shown(race->raceEnv));
  EXPECT_TRUE(shown(race->LapTimer));
  // The frames pass with a time scale of 0, so their scaled length is nothing and the timer keeps
  // its 120 s.
  frames(100, 1.0f / 60.0f);
  EXPECT_FLOAT_EQ(race->lapTimerF, 120.0f) << "waiting does not run the time down";
  EXPECT_EQ(race->LapTimer->text, "120");
  EXPECT_TRUE(shown(race->StartttButton));
  EXPECT_TRUE(shown(race->AreUReady));
  call("Startttt");
  frames(1, 1.0f / 60.0f);
  // One frame leaves about 119.98 s, and the label drops the fraction instead of rounding it.
  EXPECT_EQ(race->LapTimer->text, "119");
  EXPECT_FALSE(shown(race->StartttButton));
  EXPECT_FALSE(shown(race->AreUReady));
}

TEST_F(RaceManagerTest, RunningOutOfTimeLosesTheRaceAndKeepsTheBet) {
  raceToTimeOut();
  EXPECT_FALSE(race->isStart);
  EXPECT_EQ(race->LapTimer->text, "120");
  EXPECT_FLOAT_EQ(race->lapTimerF, 120.0f);
  EXPECT_TRUE(shown(race->ForWinOrLose));
  EXPECT_EQ(race->ForWinOrLose->text, "You Lose!");
  EXPECT_FALSE(shown(race->GoldEarn));
  EXPECT_FALSE(shown(race->raceCars));
  EXPECT_FALSE(shown(race->raceOneRotas));
  EXPECT_TRUE(shown(race->aiCars));
  EXPECT_TRUE(shown(race->exitCar));
  EXPECT_EQ(money(), kStartMoney - 50);
  for (size_t i = 0; i < 3; ++i) {
    // The racers were built at (50, 0, 50), so matching their start places exactly means the
    // manager has put them there by the end of a lost race.
    EXPECT_EQ(race->raceCarsAlone[i]->position(), race->startPlaceAI[i]->position());
    EXPECT_NEAR(race->raceCarsAlone[i]->forward().z, -1.0f, 1e-4f);
  }
}

// The lap timer would otherwise be hidden on the frame after the loss, before the result display
// could count down beside it, and "You Lose!" would stay up for good.
TEST_F(RaceManagerTest, ALossShowsTheTimerAndTheResultForFourSecondsThenHidesBoth) {
  raceToTimeOut();
  // The two waits fall on either side of the four seconds: 250 frames make 3.91 s, and 13 more
  // bring it to 4.11 s.
  seconds(3.9f);
  EXPECT_TRUE(shown(race->LapTimer));
  EXPECT_EQ(race->LapTimer->text, "120");
  EXPECT_TRUE(shown(race->ForWinOrLose));
  seconds(0.2f);
  EXPECT_FALSE(shown(race->LapTimer));
  EXPECT_FALSE(shown(race->ForWinOrLose));
}

TEST_F(RaceManagerTest, AWinKeepsItsResultUp) {
  setUpRace();
  call("Startttt");
  carTouches("TargetRace7");
  carTouches("TargetRace8");
  // Longer than the four seconds after which a loss takes its result down. A win hides the lap
  // timer and leaves the result and the gold standing.
  seconds(6.0f);
  EXPECT_FALSE(shown(race->LapTimer));
  EXPECT_TRUE(shown(race->ForWinOrLose));
  EXPECT_TRUE(shown(race->GoldEarn));
  EXPECT_EQ(race->GoldEarn->text, "150 Gold!");
}

TEST_F(RaceManagerTest, TheCarAtTheFinishAfterTheLastCheckpointButOneWinsAndIsPaidOnce) {
  setUpRace();
  call("Startttt");
  frames(10, kTick);
  carTouches("TargetRace7");
  carTouches("TargetRace8");
  carTouches("TargetRace8");
  EXPECT_EQ(money(), kStartMoney - 50 + 150);
  // 1000 - 50 + 150 = 1100. The bet was not saved when it was placed, but by the time of the win
  // the store holds the wallet's full sum, bet included.
  EXPECT_EQ(store.getInt("prefMoney"), kStartMoney + 100);
  EXPECT_FALSE(race->isStart);
  EXPECT_EQ(race->ForWinOrLose->text, "You Win!");
  EXPECT_EQ(race->GoldEarn->text, "150 Gold!");
  EXPECT_TRUE(shown(race->GoldEarn));
  EXPECT_FALSE(shown(race->LapTimer));
  EXPECT_FLOAT_EQ(race->lapTimerF, 120.0f);
  seconds(10.0f);
  EXPECT_TRUE(shown(race->ForWinOrLose)) << "a win's result stays";
}

// The time the scene gives the manager is every race's, not only the first one's.
TEST_F(RaceManagerTest, EveryRaceHasTheRaceTimeTheSceneGave) {
  raceTime = 90.0f;
  // SetUp has already built a scene with the default time, so it is built again for the 90 s to
  // reach the manager before its first frame.
  build();
  // This writes 0.5 over lapTimerF, so the 90 found afterwards must come from a value the manager
  // kept apart from the running timer.
  raceToTimeOut();
  EXPECT_FLOAT_EQ(race->lapTimerF, 90.0f);
  EXPECT_EQ(race->LapTimer->text, "90");
  setUpRace();
  call("Startttt");
  carTouches("TargetRace7");
  carTouches("TargetRace8");
  ASSERT_FALSE(race->isStart) << "won";
  EXPECT_FLOAT_EQ(race->lapTimerF, 90.0f);
}

TEST_F(RaceManagerTest, TheFinishWithoutTheCheckpointBeforeItPaysNothing) {
  setUpRace();
  carTouches("TargetRace8");
  EXPECT_EQ(money(), kStartMoney - 50);
  EXPECT_TRUE(race->isStart);
}

// A race lost after the car passed the last checkpoint but one: the next race starts afresh.
TEST_F(RaceManagerTest, ANewRaceForgetsTheCheckpointOfALostOne) {
  setUpRace();
  call("Startttt");
  carTouches("TargetRace7");
  race->loseRace();
  setUpRace();
  // Setting up clears the progress the lost race left on the car. Without that, the finish alone
  // would win the second race.
  EXPECT_EQ(car->RaceIndex, 0);
  call("Startttt");
  carTouches("TargetRace8");
  // Two bets of 50 and no prize.
  EXPECT_EQ(money(), kStartMoney - 100);
  EXPECT_TRUE(race->isStart);
}

TEST_F(RaceManagerTest, TheCarRowsWithoutARaceManagerChangeNothingElse) {
  // The helpers that look for volumes go through race, which is gone after this. The test
  // therefore makes one volume of its own and gives it each tag in turn, reporting it both as
  // entered and as stayed in.
  scene().destroyNow(race->gameObject());
  race = nullptr;
  frames(1, kTick);
  GameObject& volume = scene().create("Finish");
  volume.setPosition({0.0f, 50.0f, 100.0f});
  Collider& collider = volume.add<physics::BoxCollider>();
  for (const char* tag : {"TargetRace7", "TargetRace8", "LosePar", "FinishPar"}) {
    volume.setTag(tag);
    report(collider, false);
    report(collider, true);
  }
  EXPECT_EQ(car->RaceIndex, 0);
  EXPECT_EQ(money(), kStartMoney);
}

// The places the race manager puts the car at: each time it stands still there, facing the
// place's way, and stays there once the physics steps.
struct PlacingCase {
  // Becomes part of the test's name, so it must be unique in the list and hold only letters,
  // digits and underscores.
  const char* name;
  std::function<void(RaceManagerTest&)> act;
  Vec3 place;
  Vec3 forward;
};

class RaceManagerPlacingTest : public RaceManagerTest,
                               public ::testing::WithParamInterface<PlacingCase> {};

TEST_P(RaceManagerPlacingTest, PutsTheCarAtItsPlaceAtRest) {
  const PlacingCase& c = GetParam();
  // Set moving and spinning first, because a car already at rest would pass without being stopped.
  body().setVelocity({5.0f, 0.0f, 8.0f});
  body().setAngularVelocity({0.0f, 2.0f, 0.0f});
  c.act(*this);
  EXPECT_EQ(race->myCar->position(), c.place);
  EXPECT_NEAR(glm::distance(race->myCar->forward(), c.forward), 0.0f, 1e-4f);
  EXPECT_NEAR(glm::length(body().velocity()), 0.0f, 1e-4f);
  EXPECT_NEAR(glm::length(body().angularVelocity()), 0.0f, 1e-4f);
  // Setting up a race stops the clock, and without this the frames below would step no physics.
  // Height is left out of the comparison after them, as the car may settle onto the ground.
  engine->clock().timeScale = 1.0f;
  frames(3, kTick);
  EXPECT_NEAR(race->myCar->position().x, c.place.x, 0.05f);
  EXPECT_NEAR(race->myCar->position().z, c.place.z, 0.05f);
}

// The race is set up here without a bet. The bet only unlocks the button, and the operation itself
// places the car all the same.
INSTANTIATE_TEST_SUITE_P(
    Places, RaceManagerPlacingTest,
    ::testing::Values(PlacingCase{"RaceSetUp",
                                  [](RaceManagerTest& t) { t.race->startRaceOnee(); },
                                  kStartPlace,
                                  {0.0f, 0.0f, -1.0f}},
                      PlacingCase{"ParkourStart",
                                  [](RaceManagerTest& t) { t.race->GoParkour(); },
                                  kParkourPlace,
                                  {0.0f, 0.0f, 1.0f}},
                      PlacingCase{"ParkourWin",
                                  [](RaceManagerTest& t) {
                                    // Starting the run already puts the car at the parkour place,
                                    // so it is driven off again before the finish. Otherwise the
                                    // win would have nothing to put back.
                                    t.race->GoParkour();
                                    t.moveCarTo({40.0f, 0.3f, 40.0f});
                                    t.carTouches("FinishPar", true);
                                  },
                                  kParkourPlace,
                                  {0.0f, 0.0f, 1.0f}}),
    [](const ::testing::TestParamInfo<PlacingCase>& info) { return info.param.name; });

struct ParkourEndCase {
  const char* tag;
  // Net of the whole run: 350 - 250 = 100 for a win, and -250 for a loss.
  int moneyChange;
  const char* result;
  bool goldShown;
};

TEST_F(RaceManagerTest, AParkourRunCostsTwoHundredAndFiftyAndAWinPaysThreeHundredAndFifty) {
  for (const ParkourEndCase& c : {ParkourEndCase{"FinishPar", 100, "You Win!", true},
                                  ParkourEndCase{"LosePar", -250, "You Lose!", false}}) {
    SCOPED_TRACE(c.tag);
    // Makes build() store 1000 again. Without it the second case would begin with the 1100 left by
    // the win.
    store.eraseAll();
    build();
    call("GoParkour");
    EXPECT_TRUE(race->isParkourStart);
    // Unlike the race bet, the price of a run is saved as soon as it is taken.
    EXPECT_EQ(store.getInt("prefMoney"), kStartMoney - 250);
    EXPECT_TRUE(shown(race->ParkourRaceEnv));
    EXPECT_TRUE(shown(race->nitrobutton));
    EXPECT_FALSE(shown(race->exitCar));
    moveCarTo({40.0f, 0.3f, 40.0f});
    carTouches(c.tag, true);
    EXPECT_FALSE(race->isParkourStart);
    EXPECT_EQ(money(), kStartMoney + c.moneyChange);
    EXPECT_EQ(store.getInt("prefMoney"), kStartMoney + c.moneyChange);
    EXPECT_EQ(race->ForWinOrLose->text, c.result);
    EXPECT_EQ(shown(race->GoldEarn), c.goldShown);
    EXPECT_FALSE(shown(race->ParkourRaceEnv));
    EXPECT_FALSE(shown(race->loseParkourCond));
    EXPECT_TRUE(shown(race->exitCar));
    if (!c.goldShown) {
      EXPECT_EQ(race->myCar->position(), Vec3(40.0f, 0.3f, 40.0f)) << "a lost run leaves the car";
    }
  }
}

TEST_F(RaceManagerTest, AParkourRunWithTooLittleMoneyDoesNothing) {
  // One short of the 250 a run costs.
  Money::instance.in(*engine)->currentMoney = 249;
  call("GoParkour");
  EXPECT_FALSE(race->isParkourStart);
  EXPECT_EQ(money(), 249);
  EXPECT_FALSE(shown(race->ParkourRaceEnv));
  EXPECT_EQ(race->myCar->position(), kCarAt);
}

// The countdown is a target, not a limit: running out ends nothing, and only the finish or a fall
// ends the run.
TEST_F(RaceManagerTest, EveryParkourRunCountsDownFromTheScenesValueAndGoesOnBelowZero) {
  struct Mark {
    // Seconds since the run began, not since the previous mark; the loop waits only for the
    // difference.
    float after;
    const char* shows;
  };
  call("GoParkour");
  float elapsed = 0.0f;
  // The label cuts towards zero: 29.5 s left shows 29, half a second over shows 0 and not -1, and
  // ten seconds over shows -10.
  for (const Mark& m : {Mark{0.5f, "29"}, Mark{30.5f, "0"}, Mark{40.0f, "-10"}}) {
    seconds(m.after - elapsed);
    elapsed = m.after;
    EXPECT_EQ(race->LapTimer->text, m.shows) << m.after;
  }
  EXPECT_TRUE(race->isParkourStart) << "the run goes on";
  EXPECT_TRUE(shown(race->ParkourRaceEnv));
  EXPECT_TRUE(shown(race->nitrobutton));
  EXPECT_FALSE(shown(race->ForWinOrLose)) << "no result";
  EXPECT_EQ(money(), kStartMoney - 250);
  carTouches("LosePar", true);
  EXPECT_EQ(race->ForWinOrLose->text, "You Lose!") << "a fall still loses it";
  call("GoParkour");
  frames(1, kTick);
  EXPECT_EQ(race->LapTimer->text, "29") << "the second run starts from 30 again";
}

// A run won after `taken` seconds, the finish reached as the physics reports it.
struct ParkourTimeCase {
  float taken;
  // In milliseconds, so 12.5 s is stored as 12500. It is the best after this run, which stays as
  // it was when the run is slower.
  int32_t bestAfter;
  const char* timerShows;
};

TEST_F(RaceManagerTest, TheFastestWonParkourRunIsKeptInTheSavedGame) {
  for (const ParkourTimeCase& c : {ParkourTimeCase{12.5f, 12500, "12.50 s"},  // the first
                                   ParkourTimeCase{14.0f, 12500, "14.00 s"},  // slower
                                   ParkourTimeCase{10.25f, 10250, "10.25 s"},
                                   // past the 30 s countdown: a win all the same, not the best
                                   ParkourTimeCase{41.5f, 10250, "41.50 s"}}) {
    SCOPED_TRACE(c.taken);
    // The store is not erased between cases, because each one is judged against the best time and
    // the money left by those before it.
    build();  // each run in a scene loaded afresh on the same saved game
    call("GoParkour");
    seconds(c.taken);
    carTouches("FinishPar", true);
    EXPECT_EQ(race->ForWinOrLose->text, "You Win!");
    EXPECT_EQ(race->LapTimer->text, c.timerShows);
    EXPECT_EQ(store.getInt("ParkourBest"), c.bestAfter);
  }
  EXPECT_EQ(money(), kStartMoney + 4 * 100) << "every win paid, the slow one too";
  call("WinParkour");
  EXPECT_EQ(store.getInt("ParkourBest"), 10250) << "a win with no run on has no time";
}

TEST_F(RaceManagerTest, AParkourRunWonAfterItsCountdownRanOutPaysAndIsTheFirstBest) {
  call("GoParkour");
  seconds(35.0f);
  // Five seconds past the 30 s countdown. The win then replaces this with the time the run took,
  // 35 s, counted from its start.
  EXPECT_EQ(race->LapTimer->text, "-5");
  carTouches("FinishPar", true);
  EXPECT_EQ(race->ForWinOrLose->text, "You Win!");
  EXPECT_EQ(race->GoldEarn->text, "350 Gold!");
  EXPECT_EQ(money(), kStartMoney + 100);
  EXPECT_EQ(store.getInt("prefMoney"), kStartMoney + 100);
  EXPECT_EQ(race->LapTimer->text, "35.00 s");
  EXPECT_EQ(store.getInt("ParkourBest"), 35000);
}

TEST_F(RaceManagerTest, AJunkBestTimeIsToldOfAndTheNextWonRunReplacesIt) {
  store.setInt("ParkourBest", -7);
  {
    // Capturing has to begin before the scene is built, as the warning comes while the manager
    // starts.
    prefs::testing::CapturedLog log;
    build();
    const std::vector<std::string> lines = log.lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
      return line.starts_with("warning race manager: the saved parkour best time -7 is no time");
    })) << "the log is told";
  }
  call("GoParkour");
  seconds(20.0f);
  carTouches("FinishPar", true);
  EXPECT_EQ(store.getInt("ParkourBest"), 20000);
}

// After the countdown has run out once, each later result still gets its whole display time.
struct ResultCase {
  const char* name;
  std::function<void(RaceManagerTest&)> produce;
  const char* result;
};

class RaceManagerResultTest : public RaceManagerTest,
                              public ::testing::WithParamInterface<ResultCase> {};

TEST_P(RaceManagerResultTest, IsShownAgainForTheWholeDisplayTime) {
  const ResultCase& c = GetParam();
  // Stands for a display time already used up. The result produced next has to fill it again, or
  // it would be hidden on the following frame.
  race->DisableTimer = 0.0f;
  c.produce(*this);
  // Just under the full four seconds, which leaves room for a few frames that may already have
  // counted it down.
  EXPECT_GT(race->DisableTimer, 3.9f);
  frames(1, kTick);
  EXPECT_TRUE(shown(race->ForWinOrLose));
  EXPECT_EQ(race->ForWinOrLose->text, c.result);
}

INSTANTIATE_TEST_SUITE_P(
    Results, RaceManagerResultTest,
    ::testing::Values(ResultCase{"TimeOut", [](RaceManagerTest& t) { t.raceToTimeOut(); },
                                 "You Lose!"},
                      ResultCase{"RaceWon",
                                 [](RaceManagerTest& t) {
                                   t.setUpRace();
                                   t.carTouches("TargetRace7");
                                   t.carTouches("TargetRace8");
                                 },
                                 "You Win!"},
                      ResultCase{"ParkourLost",
                                 [](RaceManagerTest& t) {
                                   t.race->GoParkour();
                                   t.carTouches("LosePar", true);
                                 },
                                 "You Lose!"},
                      ResultCase{"ParkourWon",
                                 [](RaceManagerTest& t) {
                                   t.race->GoParkour();
                                   t.carTouches("FinishPar", true);
                                 },
                                 "You Win!"}),
    [](const ::testing::TestParamInfo<ResultCase>& info) { return info.param.name; });

// A result still up when a parkour run shows the lap timer goes with it after four seconds; the
// next run's result is shown as long.
TEST_F(RaceManagerTest, AResultGoesFourSecondsIntoTheNextParkourRunEachTime) {
  raceToTimeOut();
  // The first pass starts with the result of a lost race still up, the second with that of the
  // lost parkour run. Each must get its own four seconds.
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    call("GoParkour");
    seconds(3.9f);
    EXPECT_TRUE(shown(race->ForWinOrLose));
    EXPECT_TRUE(shown(race->LapTimer));
    seconds(0.2f);
    EXPECT_FALSE(shown(race->ForWinOrLose));
    EXPECT_FALSE(shown(race->LapTimer));
    EXPECT_TRUE(race->isParkourStart) << "the countdown goes on unseen";
    carTouches("LosePar", true);
    // A result whose display time had not been renewed would vanish on this frame.
    frames(1, kTick);
    EXPECT_TRUE(shown(race->ForWinOrLose));
  }
}

struct NitroCase {
  // The cool-down runs on time and the fill on frames. At 60 a second, 3 s are 180 frames and the
  // fill drops by about 0.75; at 30 there are only 90 frames and it drops by about 0.37.
  float fps;
  float lowestFill;
};

TEST_F(RaceManagerTest, TheNitroFillFallsAFixedStepAFrameThroughTheCoolDown) {
  for (const NitroCase& c : {NitroCase{60.0f, 0.25f}, NitroCase{30.0f, 0.63f}}) {
    SCOPED_TRACE(c.fps);
    build();
    ui::Image& fill = *race->nitrobutton->image;
    call("Nitro");
    EXPECT_FLOAT_EQ(fill.fill, 1.0f);
    EXPECT_FLOAT_EQ(race->nitroGeriSayim, 3.0f);
    int framesRun = 0;
    // The second condition ends the loop if the cool-down never reaches zero, so a broken timer
    // fails the test and does not hang it.
    while (race->nitroGeriSayim > 0.0f && framesRun < 1000) {
      frames(1, 1.0f / c.fps);
      ++framesRun;
    }
    EXPECT_NEAR(framesRun, 3.0f * c.fps, 1.0f);
    EXPECT_NEAR(fill.fill, c.lowestFill, 0.01f);
    // The fill is full again only on the frame after the cool-down has run out.
    frames(1, 1.0f / c.fps);
    EXPECT_FLOAT_EQ(fill.fill, 1.0f);
  }
}

TEST_F(RaceManagerTest, TheNitroWaitsForItsCoolDownAndAPauseHoldsIt) {
  call("Nitro");
  seconds(1.0f);
  call("Nitro");
  EXPECT_NEAR(race->nitroGeriSayim, 2.0f, 1e-3f) << "a press during the cool-down does nothing";
  engine->clock().timeScale = 0.0f;
  // With the time scale at 0 the cool-down holds at 2 s, yet the fill still loses its step in each
  // frame. 400 frames are more than enough to empty it.
  frames(400, kTick);
  EXPECT_NEAR(race->nitroGeriSayim, 2.0f, 1e-3f);
  EXPECT_FLOAT_EQ(race->nitrobutton->image->fill, 0.0f) << "the fill empties but goes no lower";
  engine->clock().timeScale = 1.0f;
  seconds(2.0f);
  // Two seconds bring the cool-down to zero, and this further frame ends it, so that the next
  // press counts.
  frames(1, kTick);
  call("Nitro");
  EXPECT_FLOAT_EQ(race->nitroGeriSayim, 3.0f);
}

TEST_F(RaceManagerTest, TheNitroPushesTheCarAlongTheWorldAxesWhateverItsMassAndHeading) {
  for (const float mass : {1.0f, 1000.0f}) {
    SCOPED_TRACE(mass);
    build();
    // High in the air, so that neither friction nor contact with the ground alters the velocity
    // being measured.
    race->myCar->setPosition({0.0f, 30.0f, 0.0f});
    race->myCar->setEulerAngles({0.0f, 70.0f, 0.0f});
    engine->objectPlaced(*race->myCar);
    body().setMass(mass);
    call("Nitro");
    EXPECT_EQ(race->gameObject().position(), Vec3(1.0f, 0.0f, 1.0f));
    frames(1, kFixedStep);
    // An acceleration of 100 m/s² along x and along z, held for one step. Equal results for 1 kg
    // and 1000 kg show that mass plays no part, and the 70 degree heading does not turn the push.
    EXPECT_NEAR(body().velocity().x, 100.0f * kFixedStep, 1e-3f);
    EXPECT_NEAR(body().velocity().z, 100.0f * kFixedStep, 1e-3f);
    const Vec3 after = body().velocity();
    frames(1, kFixedStep);
    EXPECT_NEAR(body().velocity().x, after.x, 1e-3f) << "for one physics step only";
  }
}

TEST_F(RaceManagerTest, UprightTurnsTheCarOnItsWheelsWhereItLies) {
  race->myCar->setPosition({0.0f, 1.0f, 0.0f});
  race->myCar->setEulerAngles({0.0f, 40.0f, 90.0f});
  engine->objectPlaced(*race->myCar);
  body().setAngularVelocity({3.0f, 0.0f, 1.0f});
  const Vec3 lying = race->myCar->position();
  call("arabagiDuzelt");
  EXPECT_EQ(race->myCar->position(), lying);
  EXPECT_NEAR(glm::length(body().angularVelocity()), 0.0f, 1e-4f);
  frames(1, kFixedStep);
  // The car lay on its side at a heading of 40 degrees. It ends up level and facing +z, so the old
  // heading is dropped while the place is kept.
  EXPECT_NEAR(race->myCar->forward().z, 1.0f, 1e-3f);
  EXPECT_NEAR(math::up(race->myCar->rotation()).y, 1.0f, 1e-3f);
}

struct CarChoiceCase {
  // Empty means that no choice was ever saved, which is a different case from a saved 0.
  std::optional<int> stored;
  const char* ownershipKey;  // set to 1, if any
  int chosen;                // -1: the scene's car
};

TEST_F(RaceManagerTest, TheStoredCarIsDrivenOnlyWhenItIsOwned) {
  // Car 3 needs its own key, and owning another car does not help. Cars 5 and 7 are driven with no
  // key stored, while 8 and -1 lie outside the eight cars and fall back to the scene's.
  const CarChoiceCase cases[] = {
      {std::nullopt, nullptr, -1},
      {0, "defaultCar", 0},
      {3, "Fe", 3},
      {3, "Van", -1},
      {5, nullptr, 5},
      {7, nullptr, 7},
      {6, "Ambulance", 6},
      {8, nullptr, -1},
      {-1, nullptr, -1},
  };
  for (const CarChoiceCase& c : cases) {
    SCOPED_TRACE(c.stored.value_or(-99));
    store.eraseAll();
    if (c.stored) {
      store.setInt("CarSelect", *c.stored);
    }
    if (c.ownershipKey != nullptr) {
      store.setInt(c.ownershipKey, 1);
    }
    build();
    GameObject* expected =
        c.chosen < 0 ? &car->gameObject() : race->myCars[static_cast<size_t>(c.chosen)].get();
    EXPECT_EQ(race->myCar.get(), expected);
  }
}

TEST_F(RaceManagerTest, AManagerGivenNoCarKeysKeepsTheScenesCar) {
  // Car 5 would be driven without an ownership key if the manager knew the cars, so only the
  // missing keys can keep the scene's car here.
  store.setInt("CarSelect", 5);
  knowsCars = false;
  build();
  EXPECT_EQ(race->myCar.get(), &car->gameObject());
}

TEST_F(RaceManagerTest, AJetPackWinEndsTheMissionForThisAndLaterGames) {
  EXPECT_TRUE(race->startJetPlace);
  race->isJetPackStart = true;
  // Flag and count are set by hand, so the win is found on the next frame without a start or a cup
  // being touched.
  race->cupSayan = 6;
  frames(1, kTick);
  EXPECT_FALSE(race->isJetPackStart);
  EXPECT_EQ(money(), kStartMoney + 300);
  EXPECT_EQ(store.getInt("prefMoney"), kStartMoney + 300);
  EXPECT_EQ(store.getString("Des"), "End");
  // The start place is gone only after one more frame, and its reference then tests false.
  frames(1, kTick);
  EXPECT_FALSE(race->startJetPlace);
  build();
  frames(1, kTick);
  EXPECT_FALSE(race->startJetPlace) << "gone again when the manager starts";
}

TEST_F(RaceManagerTest, TheJetPackStartStaysUntilTheMissionIsWon) {
  // The win is saved as "End", and the comparison minds the case, so this value must not count as
  // won.
  store.setString("Des", "end");
  build();
  frames(1, kTick);
  EXPECT_TRUE(race->startJetPlace);
}

struct CupCase {
  float timeLeft;
  bool won;
};

TEST_F(RaceManagerTest, TheSixthCupWinsOnlyWithASecondLeft) {
  for (const CupCase& c : {CupCase{1.5f, true}, CupCase{0.5f, false}}) {
    SCOPED_TRACE(c.timeLeft);
    store.eraseAll();
    build();
    // The time is written as text through the registered field. It must be done before the frame
    // below, which already judges the sixth cup by the time left.
    ASSERT_EQ(types.find("RaceManager")
                  ->field("JetPackTimerFloat")
                  ->set(*race, std::to_string(c.timeLeft)),
              WriteResult::Ok);
    race->isJetPackStart = true;
    race->cupSayan = 6;
    frames(1, kTick);
    EXPECT_EQ(race->CupCounter->text, "6 / 6");
    EXPECT_EQ(store.getString("Des") == "End", c.won);
    // Long enough for the 0.5 s case to run out and lose. The won mission is already over by then,
    // and its prize must not be paid again.
    seconds(1.0f);
    EXPECT_FALSE(race->isJetPackStart);
    EXPECT_EQ(money(), kStartMoney + (c.won ? 300 : 0));
    if (!c.won) {
      EXPECT_FLOAT_EQ(race->jetPackTimeLeft(), 0.0f) << "lost when the time ran out";
    }
  }
}

}  // namespace
}  // namespace bd::testing

namespace bd::testing {
namespace {

// Each start is a fresh mission: a lost one left the time at 0, which used to lose the next start
// on its first frame, and its cups hidden and counted.
class JetPackMissionTest : public RaceManagerTest {
 protected:
  // The cups hang under a group the base fixture creates, so they come after it, when the manager
  // has already had its first frame. The pointers belong to this scene, and building again would
  // leave them stale.
  void SetUp() override {
    RaceManagerTest::SetUp();
    for (int i = 0; i < 6; ++i) {
      cups.push_back(&scene().create("Cup" + std::to_string(i), race->Cups.get()));
    }
  }
  // Looks at each cup's own flag, so a cup hidden when it was collected is noticed even if the
  // group around it is shown.
  bool everyCupShown() const {
    return std::all_of(cups.begin(), cups.end(), [](GameObject* cup) { return cup->activeSelf(); });
  }
  // Does by hand what picking up a cup leaves behind: the cup hidden and the count raised. It
  // begins at the first cup each time, and count must not exceed the six there are.
  void collect(int count) {
    for (int i = 0; i < count; ++i) {
      cups[static_cast<size_t>(i)]->setActive(false);
      ++race->cupSayan;
    }
  }

  std::vector<GameObject*> cups;
};

TEST_F(JetPackMissionTest, TheStartButtonStartsTheMissionWithItsTimeAndCupsShown) {
  race->StartJetPackMis();
  EXPECT_TRUE(race->isJetPackStart);
  for (const Ref<ui::TextLabel>& label :
       {race->CupCounter, race->jetPackAtten, race->JetPackTimer}) {
    EXPECT_TRUE(shown(label));
  }
  EXPECT_TRUE(shown(race->Cups));
  frames(1, kTick);
  // 300 s less one tick, with the fraction dropped.
  EXPECT_EQ(race->JetPackTimer->text, "299");
  EXPECT_EQ(race->CupCounter->text, "0 / 6");
}

TEST_F(JetPackMissionTest, AMissionStartedAfterALossIsPlayableAgain) {
  race->StartJetPackMis();
  collect(4);
  // Shortens the mission so that the second below runs it out with four cups collected, which is
  // the state the next start has to clear.
  ASSERT_EQ(types.find("RaceManager")->field("JetPackTimerFloat")->set(*race, "0.5"),
            WriteResult::Ok);
  seconds(1.0f);
  ASSERT_FALSE(race->isJetPackStart) << "lost when the time ran out";
  EXPECT_FALSE(shown(race->Cups));

  race->StartJetPackMis();
  EXPECT_FLOAT_EQ(race->jetPackTimeLeft(), 300.0f);
  EXPECT_EQ(race->cupSayan, 0);
  EXPECT_TRUE(everyCupShown());
  // A start that kept the old time of 0 would have lost again well within these two seconds.
  seconds(2.0f);
  EXPECT_TRUE(race->isJetPackStart) << "still running after the first frames";
  collect(6);
  frames(1, kTick);
  EXPECT_FALSE(race->isJetPackStart);
  EXPECT_EQ(store.getString("Des"), "End");
  // Only the second mission pays: the lost one neither added to the wallet nor took from it.
  EXPECT_EQ(money(), kStartMoney + 300);
}

}  // namespace
}  // namespace bd::testing
