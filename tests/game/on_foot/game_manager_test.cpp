/*
 * Checks how the manager picks cameras and animation for the character in play, suits the view to
 * the weapon mode, cycles weapons and sells a meal. The fixture fills parallel lists in which one
 * index stands for one character, then runs a frame, so the manager has made its choice before a
 * test looks. Tests change public fields directly and then either call a method or run a frame,
 * depending on which of the two should react. Money and life are read back from the wallet and
 * player components, and the saved balance from the store.
 */
#include "game/on_foot/game_manager.h"

#include <gtest/gtest.h>

#include "../game_fixture.h"
#include "game/on_foot/player_cont.h"
#include "game/state/money.h"
#include "game/state/roster.h"

namespace bd::testing {
namespace {

using game::GameManager;

// The game's characters, with a fire camera, a normal camera and an animation controller each, of
// which `inPlay` is active; the weapon controls; a wallet and a player to feed.
class GameManagerTest : public GameFixture {
 protected:
  void SetUp() override { build(2); }
  // An `inPlay` that matches no index leaves all the characters inactive. The cameras and
  // controllers stay active whatever it is, so a lookup that ignored the active flag would still
  // find something to take.
  void build(int inPlay) {
    play([this, inPlay](Scene& s) {
      manager = &s.create("GameManager").add<GameManager>();
      for (size_t i = 0; i < game::kCharacterCount; ++i) {
        const std::string n = std::to_string(i);
        GameObject& person = s.create("Person" + n);
        person.setActive(static_cast<int>(i) == inPlay);
        manager->PlayerConts.push_back(&person);
        manager->PlayerContsCamera.push_back(&s.create("Fire" + n).add<render::Camera>());
        manager->palyerContNormalCamera.push_back(&s.create("Normal" + n).add<render::Camera>());
        manager->animler.push_back(&s.create("Anim" + n).add<anim::AnimationController>());
      }
      manager->gunSlot = &s.create("GunSlot").add<ui::Image>();
      manager->guns = {"bomb", "hand", "pistol"};
      manager->aim = &s.create("Aim").add<ui::Image>();
      manager->shootButton = &s.create("Shoot").add<ui::Button>();
      wallet = &s.create("Wallet").add<game::Money>();
      player = &s.create("Player").add<game::PlayerCont>();
    });
    frames(1);
  }
  static bool shown(const Ref<render::Camera>& c) { return c->gameObject().activeSelf(); }
  static bool shown(const Component* c) { return c->gameObject().activeSelf(); }

  GameManager* manager = nullptr;
  game::Money* wallet = nullptr;
  game::PlayerCont* player = nullptr;
};

// Index 2 is active, so entry 2 of the three other lists is expected. The mode starts at 1, which
// is not the pistol, hence the hidden fire camera and shoot button.
TEST_F(GameManagerTest, TakesTheCamerasAndAnimationOfTheCharacterInPlay) {
  EXPECT_EQ(GameManager::instance.get(), manager);
  EXPECT_EQ(manager->FireCamera, manager->PlayerContsCamera[2]);
  EXPECT_EQ(manager->PlayerCamera, manager->palyerContNormalCamera[2]);
  EXPECT_EQ(manager->anim, manager->animler[2]);
  EXPECT_EQ(manager->gunsIndex, 1);
  EXPECT_FALSE(shown(manager->FireCamera));
  EXPECT_TRUE(shown(manager->PlayerCamera));
  EXPECT_FALSE(shown(manager->shootButton.get()));
}

// This scene has its own manager, and `manager` is pointed at it; `wallet` and `player` still
// belong to the scene of SetUp and must not be used here. A camera stands ready at index 0, so
// keeping "OwnFire" shows that an inactive person does not count.
TEST_F(GameManagerTest, WithNoCharacterInPlayTheSceneReferencesStay) {
  play([this](Scene& s) {
    manager = &s.create("GameManager").add<GameManager>();
    manager->FireCamera = &s.create("OwnFire").add<render::Camera>();
    GameObject& person = s.create("Person");
    person.setActive(false);
    manager->PlayerConts.push_back(&person);
    manager->PlayerContsCamera.push_back(&s.create("Fire").add<render::Camera>());
  });
  frames(1);
  EXPECT_EQ(manager->FireCamera->gameObject().name(), "OwnFire");
  EXPECT_FALSE(shown(manager->FireCamera));
}

struct ModeCase {
  int mode;
  bool pistol;       // aim, fire camera and shoot button shown, normal camera hidden
  bool pistolParam;  // after a frame in pistol mode first
};

TEST_F(GameManagerTest, EveryFrameTheViewAndControlsSuitTheMode) {
  const ModeCase cases[] = {
      {1, false, false},
      {0, false, true},  // bomb mode leaves the pistol pose as it was
      {2, true, true},
      {5, true, true},
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(c.mode);
    // A frame in pistol mode comes first so that the "Pistol" parameter is true before the mode
    // changes. Mode 1 must then clear it, while mode 0 must leave it true.
    manager->gunsIndex = 2;
    frames(1);
    manager->gunsIndex = c.mode;
    // What another component changed is put back on the next frame.
    manager->aim->gameObject().setActive(!c.pistol);
    manager->PlayerCamera->gameObject().setActive(c.pistol);
    frames(1);
    EXPECT_EQ(shown(manager->aim.get()), c.pistol);
    EXPECT_EQ(shown(manager->FireCamera), c.pistol);
    EXPECT_EQ(shown(manager->PlayerCamera), !c.pistol);
    EXPECT_EQ(shown(manager->shootButton.get()), c.pistol);
    EXPECT_EQ(manager->anim->getBool("Pistol"), c.pistolParam);
  }
}

// The slot shows the mode that was left: from 1 the press goes to 2 and shows guns[1], "hand";
// from 2 it wraps to 0 and shows guns[2], "pistol".
TEST_F(GameManagerTest, TheWeaponButtonCyclesTheModesAndShowsTheOneLeft) {
  const std::pair<int, const char*> presses[] = {{2, "hand"}, {0, "pistol"}, {1, "bomb"}};
  for (const auto& [mode, sprite] : presses) {
    manager->changeGun();
    EXPECT_EQ(manager->gunsIndex, mode);
    EXPECT_EQ(manager->gunSlot->sprite, sprite);
  }
  // This press takes 1 to 2. After the mode is set back to 1 from outside, the next press gives 2
  // again and not 0, so the step must start from gunsIndex and not from a separate press count.
  manager->changeGun();
  manager->gunsIndex = 1;  // as getting out of a car does
  manager->changeGun();
  EXPECT_EQ(manager->gunsIndex, 2);
}

TEST_F(GameManagerTest, AWeaponListTooShortOrAModeOutOfItDoesNoHarm) {
  manager->guns.clear();
  manager->gunSlot->sprite = "kept";
  manager->changeGun();
  EXPECT_EQ(manager->gunsIndex, 0);
  EXPECT_EQ(manager->gunSlot->sprite, "kept");
  manager->guns = {"bomb", "hand"};
  // Adding one to this value would overflow, so the wrap to 0 has to cope with it.
  manager->gunsIndex = std::numeric_limits<int32_t>::max();
  manager->changeGun();
  EXPECT_EQ(manager->gunsIndex, 0);
  manager->gunSlot = nullptr;
  manager->changeGun();
  EXPECT_EQ(manager->gunsIndex, 1);
}

// The price needs strictly more than 50: 50 is refused and writes nothing to the store, while 51
// leaves 1, which is saved at once.
TEST_F(GameManagerTest, AMealCostsFiftyOfMoreThanFiftyAndGivesFiftyLife) {
  wallet->currentMoney = 50;
  manager->BuyMeal();
  EXPECT_EQ(wallet->currentMoney, 50);
  EXPECT_FALSE(store.hasKey("prefMoney"));
  wallet->currentMoney = 51;
  player->life = 80.0f;
  manager->BuyMeal();
  EXPECT_EQ(wallet->currentMoney, 1);
  EXPECT_EQ(store.getInt("prefMoney"), 1);
  EXPECT_FLOAT_EQ(player->life, 130.0f);
  // BuyMeal itself lets life rise to 80 + 50 = 130; the limit of 100 is applied when the next
  // frame runs.
  frames(1);
  EXPECT_FLOAT_EQ(player->life, 100.0f);
}

TEST_F(GameManagerTest, WithNoPlayerToFeedTheMealIsNotSold) {
  wallet->currentMoney = 200;
  // The player is gone before BuyMeal runs, with no frame between. The purchase has to find
  // someone to feed before it takes money. `player` dangles from here on.
  scene().destroyNow(player->gameObject());
  manager->BuyMeal();
  EXPECT_EQ(wallet->currentMoney, 200);
}

}  // namespace
}  // namespace bd::testing
