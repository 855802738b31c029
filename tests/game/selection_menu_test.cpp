/*
 * Drives the selection menu through its buttons and checks which model stands on the turntable,
 * where the previous one goes, and what is stored. build() fills the lists of people and cars with
 * plain objects and runs a frame, so each test begins with the first character already shown. The
 * last test uses the main menu instead and checks what a first new game stores when the scene has
 * no wallet.
 */
#include "game/front_end/selection_menu.h"
#include "game/front_end/main_menu.h"
#include "game/state/money.h"
#include "game_fixture.h"

namespace bd::testing {
namespace {

using game::SelectionMenu;

class SelectionMenuTest : public GameFixture {
 protected:
  void build(int models) {
    play([this, models](Scene& s) {
      menu = &s.create("Menu").add<SelectionMenu>();
      menu->rotaYer = &s.create("Turntable");
      menu->startPos = &s.create("StartPos");
      for (int i = 0; i < models; ++i) {
        menu->People.push_back(&s.create("Person" + std::to_string(i)));
        menu->Cars.push_back(&s.create("Car" + std::to_string(i)));
      }
    });
    // The menu puts its first model on the turntable when it starts, which needs a frame to have
    // run.
    frames(1);
  }
  SelectionMenu* menu = nullptr;
};

TEST_F(SelectionMenuTest, StartShowsTheFirstCharacterOnTheTurntable) {
  build(8);
  EXPECT_TRUE(menu->People[0]->activeSelf());
  EXPECT_EQ(menu->People[0]->parent(), menu->rotaYer.get());
  EXPECT_EQ(menu->Cars[0]->parent(), menu->rotaYer.get());
  for (int i = 1; i < 8; ++i) {
    EXPECT_FALSE(menu->People[static_cast<size_t>(i)]->activeSelf());
  }
  for (const auto& car : menu->Cars) {
    EXPECT_FALSE(car->activeSelf());
  }
}

TEST_F(SelectionMenuTest, ModelSteppedAwayFromIsDetachedAtTheStartPosition) {
  build(8);
  // Moves the start position well below the turntable, so that a model left where it stood would
  // fail the height check.
  menu->startPos->setPosition({3.0f, -20.0f, 1.0f});
  menu->nextButton();
  GameObject& left = *menu->People[0];
  EXPECT_FALSE(left.activeSelf());
  EXPECT_EQ(left.parent(), nullptr);
  EXPECT_NEAR(left.position().y, -20.0f, 1e-5f);
  EXPECT_EQ(menu->People[1]->parent(), menu->rotaYer.get());
}

TEST_F(SelectionMenuTest, AnIndexSetOutsideTheListStepsBackInsideIt) {
  build(8);
  // With eight models the valid indices are 0 to 7. Both 20 and the later -5 lie outside, and a
  // step from either has to land on a usable one.
  menu->numberIndex = 20;
  menu->nextButton();
  EXPECT_GE(menu->numberIndex, 0);
  EXPECT_LT(menu->numberIndex, 8);
  EXPECT_TRUE(menu->People[static_cast<size_t>(menu->numberIndex)]->activeSelf());
  menu->numberIndex = -5;
  menu->previusButton();
  EXPECT_GE(menu->numberIndex, 0);
  EXPECT_LT(menu->numberIndex, 8);
}

TEST_F(SelectionMenuTest, EmptyListsAndMissingReferencesDoNotCrash) {
  build(0);
  menu->nextButton();
  menu->previusButton();
  menu->peopleChoose();
  menu->SelectCar();
  EXPECT_FALSE(menu->people);
  EXPECT_EQ(store.getInt("PersonSelect"), 0);
  // Asking for the key itself tells a choice that was stored from one that was not, which reading
  // a number of 0 could not.
  EXPECT_TRUE(store.hasKey("CarSelect"));
}

TEST_F(GameFixture, FirstNewGameWithoutAWalletStillStoresTheBonus) {
  game::MainMenu* menu = nullptr;
  play([&menu](Scene& s) { menu = &s.create("Menu").add<game::MainMenu>(); });
  frames(1);
  menu->OpenSure();
  // The scene has no Money component, so the bonus of 350 can be seen only in the store.
  EXPECT_EQ(store.getInt("prefMoney"), 350);
  EXPECT_EQ(store.getInt("Continue"), 1);
  EXPECT_EQ(store.getInt("FirstTimeGame"), 1);
}

}  // namespace
}  // namespace bd::testing
