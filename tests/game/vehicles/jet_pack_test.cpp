/*
 * Checks how a jetpack burns and refills fuel, climbs, flies forward, turns and reacts to trigger
 * volumes, and how a walking player switches into and out of it. The first fixture builds a scene
 * with the pack already flying; the second adds the player to it and parks the pack by disabling
 * its component. Tests call the button and trigger handlers directly, then advance the game in
 * fixed ticks. Fuel and motion are worked out per frame, so a tick has to pass between a call and
 * the check of its effect on them.
 */
#include "game/vehicles/jet_pack.h"

#include <gtest/gtest.h>

#include <string>

#include "../game_fixture.h"
#include "../on_foot/player_rig.h"
#include "engine/core/type_builder.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/touch_controls.h"
#include "engine/ui/widgets.h"
#include "game/missions/race_manager.h"
#include "game/on_foot/game_manager.h"
#include "game/on_foot/player_cont.h"
#include "game/vehicles/jet_pack_turn.h"

namespace bd::testing {
namespace {

using game::JetPack;

constexpr float kJetTick = 1.0f / 64.0f;  // adds up without rounding
constexpr int kJetTicksPerSecond = 64;
constexpr float kMass = 0.12f;  // light enough that the default thrust lifts it
constexpr float kDrag = 1.0f;
constexpr Vec3 kParked{0.0f, 0.6f, 0.0f};
constexpr float kSpeed = 8.0f;

// A jetpack parked on wide ground, flying from the start, with its fuel bar, the mission's start
// button and a race manager to count cups; the volumes it meets are far off, so only the calls
// of a test report them.
class JetPackTest : public GameFixture {
 protected:
  // One tick runs before a test body begins. The fixture never sets pack->rb, which climb()
  // dereferences, so the pack must have found its body by then.
  void SetUp() override {
    play([this](Scene& s) {
      groundBox(s);
      race = &s.create("RaceManager").add<game::RaceManager>();
      GameObject& object = s.create("JetPack");
      object.setPosition(kParked);
      auto& body = object.add<physics::RigidBody>();
      body.setMass(kMass);
      body.setDrag(kDrag);
      for (physics::Axis axis : {physics::Axis::X, physics::Axis::Y, physics::Axis::Z}) {
        body.setFreezeRotation(axis, true);
      }
      object.add<physics::BoxCollider>().size = {1.0f, 1.2f, 0.8f};
      pack = &object.add<JetPack>();
      pack->gitmehizi = kSpeed;
      pack->UIBar = &s.create("UIBar").add<ui::Image>();
      pack->startJetMis = &s.create("StartJetMis").add<ui::Button>();
      pack->startJetMis->gameObject().setActive(false);
      for (const char* tag : {"JetMisStart", "Cup", "Life"}) {
        volumes[tag] = tagVolume(s, tag, Vec3(100.0f, 50.0f, 0.0f), Vec3(0.5f)).get<Collider>();
      }
    });
    frames(1, kJetTick);
  }

  // The cast drops any part of a tick: 1.5 seconds is exactly 96 ticks, while 0.01 seconds would
  // run none.
  void seconds(float s) { frames(static_cast<int>(s * kJetTicksPerSecond), kJetTick); }
  // Writes the fuel by its registered name, as text with six decimals. If the write fails, the
  // ASSERT ends only this helper and the calling test carries on.
  void setFuel(float fuel) {
    ASSERT_EQ(types.find("JetPack")->field("jetPackFuel")->set(*pack, std::to_string(fuel)),
              WriteResult::Ok);
  }
  float height() const { return pack->gameObject().position().y; }
  float climb() const { return pack->rb->velocity().y; }
  bool startShown() const { return pack->startJetMis->gameObject().activeSelf(); }

  game::RaceManager* race = nullptr;
  JetPack* pack = nullptr;
  std::map<std::string, Collider*> volumes;
};

TEST_F(JetPackTest, AFullTankThrustsForAboutSixSecondsAndLiftsThePack) {
  ASSERT_TRUE(pack->rb);
  pack->StartJetPack();
  EXPECT_TRUE(pack->isUsing);
  int ticks = 0;
  // The cap of 640 ticks ends the loop if the fuel never runs out. Burning 10 units at 1.7 a
  // second takes 5.88 seconds, or 377 whole ticks, and the 0.05 tolerance leaves room for about
  // three.
  while (pack->jetPackFuel > 0.0f && ticks < 10 * kJetTicksPerSecond) {
    frames(1, kJetTick);
    ++ticks;
  }
  const float burned = static_cast<float>(ticks) / kJetTicksPerSecond;
  EXPECT_NEAR(burned, 10.0f / 1.7f, 0.05f);
  EXPECT_GT(height(), kParked.y + 20.0f) << "a full tank lifts it well clear of the ground";
  EXPECT_GE(pack->jetPackFuel, -1.7f * kJetTick) << "below empty by at most one step's burn";
  EXPECT_NEAR(pack->UIBar->fill, 0.0f, 0.01f);
}

TEST_F(JetPackTest, ADryTankUnderAHeldButtonNeitherLiftsNorRecharges) {
  pack->StartJetPack();
  // Seven seconds outlast a full tank, so the pack runs dry with the button still down. The next
  // three must leave the fuel exactly where it stopped; the idle refill would have added at least
  // 0.9.
  seconds(7.0f);
  ASSERT_TRUE(pack->isUsing);
  const float stalled = pack->jetPackFuel;
  ASSERT_LE(stalled, 0.0f);
  seconds(3.0f);
  EXPECT_FLOAT_EQ(pack->jetPackFuel, stalled);
  EXPECT_LT(climb(), 0.0f) << "falling";
  pack->StopJetPack();
  EXPECT_FALSE(pack->isUsing);
  frames(1, kJetTick);
  EXPECT_GT(pack->jetPackFuel, stalled);
}

struct RefillCase {
  const char* what;
  float from;
  float after;     // seconds idle
  float expected;  // fuel then
};

// Idle, the pack refills at 0.3 a second, and at twice that while it is at or below empty.
TEST_F(JetPackTest, AnIdlePackRefills) {
  // From 5, ten seconds at 0.3 give 8. From -0.3, the doubled rate of 0.6 needs half a second to
  // reach empty, and the remaining second at 0.3 gives 0.3. From 9 the tank is full after about
  // 3.3 seconds, and the refill then overshoots 10 by at most one tick's worth, about 0.005.
  for (const RefillCase& c : {
           RefillCase{"from half", 5.0f, 10.0f, 8.0f},
           RefillCase{"from just below empty, doubled until it is above", -0.3f, 1.5f, 0.3f},
           RefillCase{"never past a full tank", 9.0f, 10.0f, 10.0f + 0.3f * kJetTick},
       }) {
    SCOPED_TRACE(c.what);
    setFuel(c.from);
    seconds(c.after);
    EXPECT_NEAR(pack->jetPackFuel, c.expected, 0.02f);
  }
}

TEST_F(JetPackTest, AnEmptyPackRefillsInAboutHalfAMinute) {
  setFuel(0.0f);
  // At 0.3 a second, 32 seconds bring about 9.6 units and 34 would bring 10.2, so the tank fills
  // between the two checks.
  seconds(32.0f);
  EXPECT_LT(pack->jetPackFuel, 10.0f);
  seconds(2.0f);
  EXPECT_FLOAT_EQ(pack->UIBar->fill, 1.0f);
}

// A press on an empty tank does not count as held, so the refill under the finger does not thrust.
TEST_F(JetPackTest, APressOnAnEmptyTankNeedsANewPressOnceRefilled) {
  setFuel(0.0f);
  pack->StartJetPack();
  EXPECT_FALSE(pack->isUsing);
  // Three seconds bring roughly 0.9 units with no release in between, yet the earlier press must
  // not turn into thrust.
  seconds(3.0f);
  EXPECT_GT(pack->jetPackFuel, 0.0f);
  EXPECT_FALSE(pack->isUsing);
  EXPECT_NEAR(height(), kParked.y, 0.05f) << "still parked";
  pack->StartJetPack();
  EXPECT_TRUE(pack->isUsing);
}

TEST_F(JetPackTest, ATankFilledPastFullIsCutBackOnTheFirstFrame) {
  setFuel(25.0f);
  frames(1, kJetTick);
  EXPECT_FLOAT_EQ(pack->UIBar->fill, 1.0f);
  EXPECT_NEAR(pack->jetPackFuel, 10.0f, 0.01f);
}

TEST_F(JetPackTest, AboveTheHeightCapTheTankReadsEmptyAndGivesNoThrust) {
  // The cap lies somewhere between the two heights used here. The tank is read after one frame but
  // the bar only after a second, which allows for a bar drawn before the tank is emptied.
  pack->gameObject().setPosition({0.0f, 290.0f, 0.0f});
  frames(1, kJetTick);
  EXPECT_FLOAT_EQ(pack->jetPackFuel, 0.0f);
  frames(1, kJetTick);
  EXPECT_FLOAT_EQ(pack->UIBar->fill, 0.0f);
  pack->StartJetPack();
  EXPECT_FALSE(pack->isUsing);
  pack->gameObject().setPosition({0.0f, 280.0f, 0.0f});
  frames(1, kJetTick);
  EXPECT_GT(pack->jetPackFuel, 0.0f) << "below the cap it recharges from empty";
}

TEST_F(JetPackTest, ForwardFlightFollowsThePacksOwnXAxis) {
  pack->gameObject().setEulerAngles({0.0f, 90.0f, 0.0f});  // its x axis along world -z
  // Ireli() needs no further calls to keep the pack moving until stopMove(). One tick covers 0.125
  // units, so the 0.2 tolerance on z allows for a lag of one tick.
  pack->Ireli();
  seconds(1.0f);
  pack->stopMove();
  const Vec3 at = pack->gameObject().position();
  EXPECT_NEAR(at.z, -kSpeed, 0.2f);
  EXPECT_NEAR(at.x, 0.0f, 0.01f);
  seconds(1.0f);
  EXPECT_NEAR(pack->gameObject().position().z, at.z, 0.01f) << "stopped on the release";
}

TEST_F(JetPackTest, TheStartButtonShowsInTheStartZoneAndGoesOnLeavingAnyVolume) {
  pack->onTriggerEnter(*volumes.at("JetMisStart"));
  EXPECT_TRUE(startShown());
  pack->startJetMis->gameObject().setActive(false);
  pack->onTriggerStay(*volumes.at("JetMisStart"));
  EXPECT_TRUE(startShown()) << "shown again while staying";
  // Leaving is reported for "Life" rather than the start zone, to pin that the volume's tag does
  // not matter on the way out.
  pack->onTriggerLeave(*volumes.at("Life"));
  EXPECT_FALSE(startShown());
}

TEST_F(JetPackTest, ACupIsHiddenAndCounted) {
  Collider& cup = *volumes.at("Cup");
  pack->onTriggerEnter(cup);
  EXPECT_FALSE(cup.gameObject().activeSelf());
  // The fixture never hands the race manager to the pack, so a count of 1 also shows that the pack
  // reached it by itself.
  EXPECT_EQ(race->cupSayan, 1);
  EXPECT_FALSE(startShown());
}

// The parked pack stays as it stands; the flying one turns at a steady rate either way.
TEST_F(JetPackTest, TheTurnButtonsTurnOnlyTheFlyingPack) {
  auto& turn = pack->gameObject().add<game::JetPackTurn>();
  turn.pack = pack;
  turn.turnSpeed = 90.0f;
  pack->setEnabled(false);
  engine->input().holdAxis("Horizontal", 1.0f);
  seconds(1.0f);
  EXPECT_NEAR(pack->gameObject().eulerAngles().y, 0.0f, 0.01f);
  pack->setEnabled(true);
  // Only the axis's sign counts: 0.3 held for one second turns the full 90 degrees, and -1 held
  // for half a second turns 45 back.
  engine->input().holdAxis("Horizontal", 0.3f);
  seconds(1.0f);
  EXPECT_NEAR(pack->gameObject().eulerAngles().y, 90.0f, 0.5f) << "the rate, not the axis's size";
  engine->input().holdAxis("Horizontal", -1.0f);
  seconds(0.5f);
  EXPECT_NEAR(pack->gameObject().eulerAngles().y, 45.0f, 0.5f);
}

// The walking player and what the switch into the jetpack shows and hides, with the jetpack of
// the fixture above, a weapon mode and the eight characters.
class JetPackSwitchTest : public JetPackTest {
 protected:
  // The base setup must run first, because the player is given the pack's object here. The closing
  // tick runs once the references are set, and the buttons must work from then on.
  void SetUp() override {
    JetPackTest::SetUp();
    Scene& s = scene();
    weapons = &s.create("GameManager").add<game::GameManager>();
    player = &buildWalkingPlayer(s, Vec3(5.0f, kStanding, 0.0f));
    player->JetPackOzu = &pack->gameObject();
    for (Ref<GameObject>* part : {&player->jetGas, &player->jetpackCamera, &player->JetBar,
                                  &player->TestModel, &player->left, &player->Right}) {
      *part = &hidden(s, "Part");
    }
    player->enmeYeriJet = &s.create("ExitPoint");
    player->enmeYeriJet->setPosition({3.0f, kStanding, 2.0f});
    player->getInJet = &hiddenButton(s, "GetInJet");
    player->getOutJet = &hiddenButton(s, "GetOutJet");
    player->ireliJet = &hiddenButton(s, "IreliJet");
    ui::Button& weapon = s.create("Silah").add<ui::Button>();
    weapon.image = &weapon.gameObject().add<ui::Image>();
    player->Silah = &weapon;
    stick = &s.create("JoyStick").add<ui::Joystick>();
    player->JoyStick = &stick->gameObject();
    player->PersonModels.push_back(&player->gameObject());
    for (int i = 1; i < 8; ++i) {
      player->PersonModels.push_back(&s.create("Person" + std::to_string(i)));
    }
    pack->setEnabled(false);
    frames(1, kJetTick);
  }

  static GameObject& hidden(Scene& s, const std::string& name) {
    GameObject& object = s.create(name);
    object.setActive(false);
    return object;
  }
  static ui::Button& hiddenButton(Scene& s, const std::string& name) {
    ui::Button& button = s.create(name).add<ui::Button>();
    button.gameObject().setActive(false);
    return button;
  }
  bool shown(const Ref<GameObject>& part) const { return part->activeSelf(); }
  bool shown(const Ref<ui::Button>& part) const { return part->gameObject().activeSelf(); }
  bool flyingPartsShown() const {
    return shown(player->jetpackCamera) && shown(player->JetBar) && shown(player->TestModel) &&
           shown(player->left) && shown(player->Right) && shown(player->jetGas) &&
           shown(player->ireliJet) && shown(player->getOutJet);
  }
  // Not the negation of flyingPartsShown(): with some parts shown and others hidden both return
  // false, so a switch that misses one part fails in either direction.
  bool flyingPartsHidden() const {
    return !shown(player->jetpackCamera) && !shown(player->JetBar) && !shown(player->TestModel) &&
           !shown(player->left) && !shown(player->Right) && !shown(player->jetGas) &&
           !shown(player->ireliJet) && !shown(player->getOutJet);
  }
  // Needs all three at once, so a false result does not tell which control is off; the flight test
  // therefore checks the weapon button again by itself.
  bool walkingControlsOn() const {
    return player->Silah->usable() && player->Silah->image->enabled() && stick->enabled();
  }

  game::GameManager* weapons = nullptr;
  game::PlayerCont* player = nullptr;
  ui::Joystick* stick = nullptr;
};

TEST_F(JetPackSwitchTest, TheButtonsAreWiredWhenThePlayerStarts) {
  player->getInJet->gameObject().setActive(true);
  player->getInJet->press();
  EXPECT_TRUE(pack->enabled());
  EXPECT_FALSE(player->gameObject().activeSelf());
  player->getOutJet->press();
  EXPECT_FALSE(pack->enabled());
  EXPECT_TRUE(player->gameObject().activeSelf());
}

TEST_F(JetPackSwitchTest, GettingInShowsTheFlightControlsAndGettingOutTheWalkingOnes) {
  player->GetInJet();
  EXPECT_TRUE(pack->enabled());
  EXPECT_FALSE(player->gameObject().activeSelf());
  EXPECT_TRUE(flyingPartsShown());
  EXPECT_FALSE(shown(player->getInJet));
  EXPECT_FALSE(walkingControlsOn());
  EXPECT_FALSE(player->Silah->usable()) << "the weapon button cannot be pressed in flight";

  player->GetOutJet();
  EXPECT_FALSE(pack->enabled());
  EXPECT_TRUE(player->gameObject().activeSelf());
  EXPECT_TRUE(flyingPartsHidden());
  EXPECT_TRUE(shown(player->getInJet)) << "until the player leaves some volume";
  EXPECT_TRUE(walkingControlsOn());
  EXPECT_EQ(player->gameObject().position(), player->enmeYeriJet->position());
}

TEST_F(JetPackSwitchTest, EitherSwitchLeavesThePlayerUnarmed) {
  for (int mode : {0, 2}) {
    SCOPED_TRACE(mode);
    // The mode is set again before each switch, so GetInJet() and GetOutJet() must each write 1.
    weapons->gunsIndex = mode;
    player->GetInJet();
    EXPECT_EQ(weapons->gunsIndex, 1);
    weapons->gunsIndex = mode;
    player->GetOutJet();
    EXPECT_EQ(weapons->gunsIndex, 1);
  }
}

TEST_F(JetPackSwitchTest, TheFlightKeepsItsFuelAcrossTheSwitch) {
  player->GetInJet();
  pack->StartJetPack();
  // Two seconds of thrust burn about 3.4 of 10 units, which leaves room for a refill to show: five
  // seconds at the idle rate would add 1.5.
  seconds(2.0f);
  player->GetOutJet();
  const float left = pack->jetPackFuel;
  seconds(5.0f);
  EXPECT_FLOAT_EQ(pack->jetPackFuel, left) << "a parked pack does not refill";
  player->GetInJet();
  EXPECT_FLOAT_EQ(pack->jetPackFuel, left);
}

TEST_F(JetPackSwitchTest, AtTheParkedJetpackTheGetInButtonShowsUntilThePlayerLeavesAVolume) {
  GameObject& seat = tagVolume(scene(), "JetPack", Vec3(100.0f, 50.0f, 0.0f), Vec3(0.5f));
  frames(1, kJetTick);
  player->onTriggerEnter(*seat.get<Collider>());
  EXPECT_TRUE(shown(player->getInJet));
  // Hidden by hand, so that the stay handler has to bring it back.
  player->getInJet->gameObject().setActive(false);
  player->onTriggerStay(*seat.get<Collider>());
  EXPECT_TRUE(shown(player->getInJet));
  player->onTriggerLeave(*volumes.at("Life"));
  EXPECT_FALSE(shown(player->getInJet));
}

TEST_F(JetPackSwitchTest, AnotherStoredCharacterKeepsTheFirstHiddenOnGettingOut) {
  GameObject& first = *player->PersonModels[0];
  // The first entry stands for another character here, so that hiding it shows.
  player->PersonModels[0] = &scene().create("Person0");
  for (int stored : {0, 3}) {
    SCOPED_TRACE(stored);
    // The choice is stored after the player has started, so it has to be read during the switch.
    // The entry is shown again each round because the round before may have hidden it.
    store.setInt("PersonSelect", stored);
    player->PersonModels[0]->setActive(true);
    player->GetInJet();
    player->GetOutJet();
    EXPECT_EQ(player->PersonModels[0]->activeSelf(), stored == 0);
  }
  EXPECT_TRUE(first.activeSelf());
}

}  // namespace
}  // namespace bd::testing
