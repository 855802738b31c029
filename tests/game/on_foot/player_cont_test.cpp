/*
 * Drives the walking player through its frames and trigger handlers and checks movement, falling,
 * life, the widgets and the choice of character. The first fixture builds ground, a wallet, the
 * player and one volume per tag; enter, stay and leave call the handlers directly, so no test has
 * to walk into a volume. Handlers change life at once, while the cap at 100 comes with the next
 * frame, so tests step a frame between a hit and the checks on the widgets. The second fixture
 * loads eight characters and looks at which stay active.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../game_fixture.h"
#include "engine/ui/widgets.h"
#include "game/state/money.h"
#include "player_rig.h"

namespace bd::testing {
namespace {

using game::PlayerCont;

// A player on flat ground with its life bar, death image, meal button, car hint and wallet.
class PlayerContTest : public GameFixture {
 protected:
  void SetUp() override { build(Vec3(0.0f)); }
  // Plays a new scene and points every member at its objects, so a test can call it again to start
  // over with full life. Pointers taken from an earlier build belong to the earlier scene. The
  // heading is in Euler degrees.
  void build(Vec3 heading) {
    play([this, heading](Scene& s) {
      groundBox(s);
      wallet = &s.create("Wallet").add<game::Money>();
      player = &buildWalkingPlayer(s, Vec3(0.0f, kStanding, 0.0f));
      player->gameObject().setEulerAngles(heading);
      player->lifeBar = &s.create("LifeBar").add<ui::Image>();
      player->deadLifePhoto = &s.create("Dead").add<ui::Image>();
      player->buyMeal = &s.create("BuyMeal").add<ui::Button>();
      player->getInJet = &s.create("GetInJet").add<ui::Button>();
      player->comeWithCar = &s.create("ComeWithCar").add<ui::TextLabel>();
      for (const char* tag : {"CarAI", "Bullet", "Life", "Eat", "SaveIcon", "Race1", "StartPar"}) {
        // Far off, so only the calls of a test report them.
        GameObject& volume = tagVolume(s, tag, Vec3(100.0f, 50.0f, 0.0f), Vec3(0.5f));
        // Keyed by tag, so a second build overwrites the old entries instead of adding to them.
        volumes[tag] = volume.get<Collider>();
      }
    });
    // One frame lets the player update its widgets before a test looks at them.
    frames(1);
  }
  // An unknown tag throws from at() instead of quietly adding a null collider to the map.
  void enter(const std::string& tag) { player->onTriggerEnter(*volumes.at(tag)); }
  void stay(const std::string& tag) { player->onTriggerStay(*volumes.at(tag)); }
  void leave(const std::string& tag) { player->onTriggerLeave(*volumes.at(tag)); }
  bool shown(const Component* part) const { return part->gameObject().activeSelf(); }
  anim::AnimationController& anim() const { return *player->anim; }
  Vec3 at() const { return player->gameObject().position(); }

  PlayerCont* player = nullptr;
  game::Money* wallet = nullptr;
  std::map<std::string, Collider*> volumes;
};

TEST_F(PlayerContTest, StartsFullWithItsOwnMoverAndAnimation) {
  EXPECT_EQ(PlayerCont::instance.get(), player);
  EXPECT_EQ(player->charCont.get(), player->gameObject().get<physics::CharacterMover>());
  EXPECT_EQ(player->anim.get(), player->gameObject().get<anim::AnimationController>());
  EXPECT_FLOAT_EQ(player->life, 100.0f);
  EXPECT_FLOAT_EQ(player->lifeBar->fill, 1.0f);
  EXPECT_FALSE(shown(player->deadLifePhoto.get()));
}

// One stick position and what half a second of it must give. The speed is what the player's own
// field reads afterwards, which is not the same as moving: a centred stick keeps 15 and still
// stands idle.
struct StickCase {
  const char* what;
  float h, v;
  float heading;  // degrees about y
  float speed;
  bool idle;
  Vec3 travelled;  // in half a second
};

TEST_F(PlayerContTest, WalksAlongItsOwnAxesWithTheStick) {
  // Each axis moves at the full 15 units a second for half a second, so a diagonal covers 7.5 on
  // both x and z, about 10.6 in all.
  const float diagonal = 15.0f * 0.5f;
  const StickCase cases[] = {
      {"full pull back stops", 0.5f, -1.0f, 0.0f, 0.0f, true, Vec3(0.0f)},
      {"partial pull back walks back", 0.0f, -0.5f, 0.0f, 15.0f, false, {0.0f, 0.0f, -3.75f}},
      {"centred stick stands", 0.0f, 0.0f, 0.0f, 15.0f, true, Vec3(0.0f)},
      {"diagonal is not normalised", 1.0f, 1.0f, 0.0f, 15.0f, false, {diagonal, 0.0f, diagonal}},
      {"turned a quarter, forward is +x", 0.0f, 1.0f, 90.0f, 15.0f, false, {7.5f, 0.0f, 0.0f}},
  };
  for (const StickCase& c : cases) {
    SCOPED_TRACE(c.what);
    build(Vec3(0.0f, c.heading, 0.0f));
    // 7 lies outside the stick's range of -1 to 1, so it can only survive if the frame left the
    // value alone.
    anim().setFloat("hor", 7.0f);  // to see whether the frame writes it
    anim().setFloat("ver", 7.0f);
    engine->input().holdAxis("Horizontal", c.h);
    engine->input().holdAxis("Vertical", c.v);
    const Vec3 from = at();
    frames(30);
    EXPECT_FLOAT_EQ(player->speed, c.speed);
    EXPECT_EQ(anim().getBool("idle"), c.idle);
    // Only the full pull back leaves the two animation values unwritten; the centred stick does
    // write its zeros.
    const bool stopped = c.v == -1.0f;
    EXPECT_FLOAT_EQ(anim().getFloat("hor"), stopped ? 7.0f : c.h);
    EXPECT_FLOAT_EQ(anim().getFloat("ver"), stopped ? 7.0f : c.v);
    const Vec3 moved = at() - from;
    EXPECT_NEAR(moved.x, c.travelled.x, 0.05f);
    EXPECT_NEAR(moved.z, c.travelled.z, 0.05f);
    EXPECT_NEAR(at().y, kStanding, 0.05f);  // the ground holds it up
  }
}

TEST_F(PlayerContTest, StandingHoldsTheDownwardSpeedAtTheFallFactor) {
  // On the ground each frame starts again from the fall factor; only this frame's gravity adds.
  struct Case {
    float dusmeHizi;
    float heldSpeed;
  };
  // A factor of 0 holds 0 and a factor of 4 holds -2. One frame of gravity, 9.81 / 60 = 0.1635,
  // then comes on top, so the second case reads about -2.1635.
  for (const Case c : {Case{0.0f, 0.0f}, Case{4.0f, -2.0f}}) {
    SCOPED_TRACE(c.dusmeHizi);
    build(Vec3(0.0f));
    player->dusmeHizi = c.dusmeHizi;
    // If gravity piled up while standing, these 1800 frames would bring the speed to about -294.
    frames(30 * 60);  // half a minute standing
    EXPECT_NEAR(player->velocity.y, c.heldSpeed - 9.81f / 60.0f, 1e-4f);
    EXPECT_NEAR(at().y, kStanding, 0.05f);
    EXPECT_EQ(player->velocity.x, 0.0f);
    EXPECT_EQ(player->velocity.z, 0.0f);
  }
}

TEST_F(PlayerContTest, TheFallFactorIsSetOnTheGroundOnlyWhileFalling) {
  // A gravity of -1 with half-second frames makes each frame add exactly -0.5, which keeps the two
  // steps easy to tell apart.
  player->gravity = -1.0f;
  player->dusmeHizi = 4.0f;
  player->velocity = Vec3(0.0f);
  frames(1, 0.5f);  // grounded but not yet falling: gravity alone
  EXPECT_FLOAT_EQ(player->velocity.y, -0.5f);
  // The speed is now below zero, so the ground first sets it to -2 and gravity then adds -0.5. The
  // order matters: the other way round would end at -2.
  frames(1, 0.5f);
  EXPECT_FLOAT_EQ(player->velocity.y, -2.0f - 0.5f);
}

TEST_F(PlayerContTest, AfterStandingLongTheGroundGivingWayFallsAsABodyFalls) {
  frames(30 * 60);
  const float before = at().y;
  scene().findByName("Ground")->setActive(false);
  frames(30);  // half a second of free fall: about 1.2 m, not hundreds
  const float dropped = before - at().y;
  // The exact formula gives 0.5 * 9.81 * 0.5 * 0.5 = 1.23 m; adding the fall up frame by frame
  // comes out slightly higher, so the limits leave room on both sides.
  EXPECT_GT(dropped, 0.9f);
  EXPECT_LT(dropped, 1.6f);
}

TEST_F(PlayerContTest, HitsAndPickUpsMoveLifeAndTheDeathImage) {
  // A car costs 10, so two leave 80.
  enter("CarAI");
  enter("CarAI");
  frames(1);
  EXPECT_FLOAT_EQ(player->life, 80.0f);
  build(Vec3(0.0f));
  // A bullet costs 30, so four take 100 to -20: life is not held at zero, and a pick-up of 20 then
  // only brings it back to 0.
  for (int i = 0; i < 4; ++i) {
    enter("Bullet");
  }
  frames(1);
  EXPECT_FLOAT_EQ(player->life, -20.0f);
  EXPECT_LE(player->lifeBar->fill, 0.0f);
  EXPECT_TRUE(shown(player->deadLifePhoto.get()));
  GameObject& pickUp = volumes.at("Life")->gameObject();
  enter("Life");
  // The pick-up goes off inside the handler, before any frame has run.
  EXPECT_FALSE(pickUp.activeSelf());
  frames(1);
  EXPECT_FLOAT_EQ(player->life, 0.0f);
  EXPECT_TRUE(shown(player->deadLifePhoto.get()));  // 0 is still dead
  // The volume is already off, but the handler is called directly and still gives its 20.
  enter("Life");
  frames(1);
  EXPECT_FLOAT_EQ(player->life, 20.0f);
  EXPECT_FALSE(shown(player->deadLifePhoto.get()));
  EXPECT_FLOAT_EQ(player->lifeBar->fill, 0.2f);
}

TEST_F(PlayerContTest, LifeOverFullLastsUntilTheNextFrame) {
  // The bullet leaves 70 and the car 60; three pick-ups then give 80, 100 and 120, and the frame
  // cuts that to 100.
  enter("Bullet");
  frames(1);
  enter("CarAI");
  enter("Life");
  EXPECT_FLOAT_EQ(player->life, 80.0f);
  enter("Life");
  EXPECT_FLOAT_EQ(player->life, 100.0f);
  enter("Life");
  EXPECT_FLOAT_EQ(player->life, 120.0f);
  frames(1);
  EXPECT_FLOAT_EQ(player->life, 100.0f);
  EXPECT_FLOAT_EQ(player->lifeBar->fill, 1.0f);
}

TEST_F(PlayerContTest, TheMealButtonAndTheCarHintFollowTheVolumes) {
  ui::Button& meal = *player->buyMeal;
  ui::TextLabel& hint = *player->comeWithCar;
  enter("Eat");
  EXPECT_TRUE(shown(&meal));
  leave("Eat");
  EXPECT_FALSE(shown(&meal));
  // Staying inside also shows the button, so it returns after it was hidden by leaving another
  // volume.
  stay("Eat");
  EXPECT_TRUE(shown(&meal));
  leave("Bullet");  // leaving any volume hides it
  EXPECT_FALSE(shown(&meal));
  enter("Race1");
  EXPECT_TRUE(shown(&hint));
  leave("Race1");
  EXPECT_FALSE(shown(&hint));
  stay("Race1");
  EXPECT_FALSE(shown(&hint));  // the street race zone only hints on the way in
  stay("StartPar");
  EXPECT_TRUE(shown(&hint));
  // Switched on by hand, so the last check can only hold if leaving hides this button too.
  player->getInJet->gameObject().setActive(true);
  leave("StartPar");
  EXPECT_FALSE(shown(&hint));
  EXPECT_FALSE(shown(player->getInJet.get()));
}

TEST_F(PlayerContTest, TheSaveIconSavesTheWalletAndGoes) {
  wallet->currentMoney = 77;
  GameObject& icon = volumes.at("SaveIcon")->gameObject();
  // The handler itself writes the money to the store; no frame runs before the check.
  enter("SaveIcon");
  EXPECT_EQ(store.getInt("prefMoney"), 77);
  EXPECT_FALSE(icon.activeSelf());
  EXPECT_FLOAT_EQ(player->life, 100.0f);
}

TEST_F(PlayerContTest, ReferencesTheSceneLeftUnsetAreSkipped) {
  player->lifeBar = nullptr;
  player->deadLifePhoto = nullptr;
  player->buyMeal = nullptr;
  player->comeWithCar = nullptr;
  // Without the object for the ground test the player counts as not grounded, though the mover
  // still stands on the box.
  player->graund = nullptr;
  engine->input().holdAxis("Vertical", 1.0f);
  enter("Eat");
  enter("Race1");
  leave("Eat");
  frames(10);
  EXPECT_FALSE(player->isGraunded);
  // Ten frames at 15 units a second come to about 2.5, so the missing references did not stop the
  // walk.
  EXPECT_GT(at().z, 1.0f);
}

// Eight characters, each with a controller that holds the same list of all eight.
class PersonModelsTest : public GameFixture {
 protected:
  // Nothing here removes a stored choice, so the case without one has to run before any case that
  // sets it.
  void build(std::optional<int> stored) {
    if (stored.has_value()) {
      store.setInt("PersonSelect", *stored);
    }
    play([this](Scene& s) {
      // The list is filled again for each case; old entries would point into the scene before.
      people.clear();
      std::vector<PlayerCont*> conts;
      for (int i = 0; i < 8; ++i) {
        GameObject& person = s.create("Person" + std::to_string(i));
        people.push_back(&person);
        conts.push_back(&person.add<PlayerCont>());
      }
      // A second pass, because each controller's list must hold all eight and the later ones do
      // not exist during the first.
      for (PlayerCont* cont : conts) {
        cont->PersonModels.assign(people.begin(), people.end());
      }
    });
  }
  std::vector<bool> activeFlags() const {
    std::vector<bool> flags;
    for (GameObject* person : people) {
      flags.push_back(person->activeSelf());
    }
    return flags;
  }
  // Expects k from 0 to 7; the index is not checked.
  static std::vector<bool> only(int k) {
    std::vector<bool> flags(8, false);
    flags[static_cast<size_t>(k)] = true;
    return flags;
  }

  std::vector<GameObject*> people;
};

TEST_F(PersonModelsTest, OnlyTheStoredCharacterStaysActive) {
  // No stored value counts as 0. Values outside the list, 8 and -1, switch nobody off, so all
  // eight stay active.
  const std::pair<std::optional<int>, std::vector<bool>> cases[] = {
      {std::nullopt, only(0)},
      {0, only(0)},
      {3, only(3)},
      {7, only(7)},  // chosen by the first to load, and chosen again when it loads itself
      {8, std::vector<bool>(8, true)},
      {-1, std::vector<bool>(8, true)},
  };
  for (const auto& [stored, expected] : cases) {
    SCOPED_TRACE(stored.has_value() ? std::to_string(*stored) : "absent");
    build(stored);
    EXPECT_EQ(activeFlags(), expected);
    // The choice is complete once the scene has loaded, and a frame must not change it.
    frames(1);
    EXPECT_EQ(activeFlags(), expected);
    const int active = static_cast<int>(std::count(expected.begin(), expected.end(), true));
    // With all eight left active there is no single chosen character, so the shared instance is
    // only checked when one remains.
    if (active == 1) {
      EXPECT_EQ(&PlayerCont::instance->gameObject(),
                people[static_cast<size_t>(std::find(expected.begin(), expected.end(), true) -
                                           expected.begin())]);
    }
  }
}

}  // namespace
}  // namespace bd::testing
