/*
 * Runs the city's menu in small scenes and checks the pause, the reward countdown, the stored
 * choices, the position reset and the names scripts use. A test usually writes choices to the
 * store, builds a scene, runs frames so the menu picks them up, then calls its methods and looks
 * at the widgets, objects, clock or store. The store outlives a rebuilt scene, so a choice made
 * before build reaches the menu, and a loop over cases must clear or overwrite it.
 */
#include "game/on_foot/game_menu.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../../support/shipped_roster.h"
#include "../game_fixture.h"
#include "engine/physics/rigid_body.h"
#include "game/state/pref_keys.h"

namespace bd::testing {
namespace {

using game::GameMenu;
// Tables of pointers to the menu's member functions tripped GCC 12's alignment check in the
// sanitizer build (a bad fixture pointer after the loop), so the tables hold plain functions.
using MenuOperation = void (*)(GameMenu&);

// A frame time that adds up without rounding, so the countdown reaches 0 on an exact frame.
constexpr float kQuarter = 0.25f;
// Goes with kQuarter: 4 × 0.25 = 1. Change both together, or seconds() no longer runs whole
// seconds.
constexpr int kQuartersPerSecond = 4;

const Vec3 kCarPlace{100.0f, 1.0f, 0.0f};
const Vec3 kPlayerPlace{0.0f, 1.0f, 100.0f};
const Vec3 kJetpackPlace{-100.0f, 5.0f, 0.0f};

// The city's menu as a scene would set it up: eight characters and eight cars, a car and player
// the scene chose itself, the places of the reset, and the menu's widgets.
class GameMenuTest : public GameFixture {
 protected:
  // `knowsCars` false leaves the menu without the cars' keys its scene would give it.
  void build(bool knowsCars = true) {
    play([this, knowsCars](Scene& s) {
      menu = &s.create("Menu").add<GameMenu>();
      if (knowsCars) {
        menu->carKeys = shippedCarKeys();
      }
      for (int i = 0; i < 8; ++i) {
        const std::string n = std::to_string(i);
        menu->CurrentPersons.push_back(&at(s, "Person" + n, {static_cast<float>(i), 0.0f, 0.0f}));
        menu->myCars.push_back(&at(s, "Car" + n, {static_cast<float>(i), 0.0f, 10.0f}));
      }
      menu->MyCurrentPlayer = &at(s, "ScenePlayer", {0.0f, 0.0f, -10.0f});
      menu->MyCurrentCar = &at(s, "SceneCar", {0.0f, 0.0f, -20.0f});
      menu->jetPackTransform = &at(s, "Jetpack", {0.0f, 0.0f, -30.0f});
      menu->MyCurrentCarPlace = &at(s, "CarPlace", kCarPlace);
      menu->MyCurrentPlayerPlace = &at(s, "PlayerPlace", kPlayerPlace);
      menu->jetPackTransformPlace = &at(s, "JetpackPlace", kJetpackPlace);
      menu->pauseMenu = &hidden(s, "Pause").add<ui::Image>();
      menu->shopPanel = &hidden(s, "Shop");
      menu->startText = &s.create("Start").add<ui::TextLabel>();
      menu->whell = &s.create("Wheel").add<ui::Button>();
      menu->arrow = &s.create("Arrows").add<ui::Button>();
      menu->RewardButton = &hidden(s, "Reward").add<ui::Button>();
    });
  }
  static GameObject& at(Scene& s, const std::string& name, Vec3 position) {
    GameObject& object = s.create(name);
    object.setPosition(position);
    return object;
  }
  static GameObject& hidden(Scene& s, const std::string& name) {
    GameObject& object = s.create(name);
    object.setActive(false);
    return object;
  }
  static std::string nameOf(const Ref<GameObject>& object) {
    return object ? object->name() : "(none)";
  }
  bool rewardShown() const { return menu->RewardButton->gameObject().activeSelf(); }
  // seconds(9, 3) is 9 × 4 + 3 = 39 frames, or 9.75 s, one frame short of ten seconds.
  void seconds(int whole, int quarters = 0) {
    frames(whole * kQuartersPerSecond + quarters, kQuarter);
  }

  GameMenu* menu = nullptr;
};

// The countdown starts at 10 and, on the frame it reaches 0, shows the button and is set to 13 for
// the next round. Each wait is checked one quarter before its end and then on it: at 9.75 s and 10
// s, then at 12.75 s and 13 s.
TEST_F(GameMenuTest, TheRewardButtonComesBackTenSecondsAfterLoadingThenThirteenAfterEachHiding) {
  build();
  seconds(9, 3);
  EXPECT_FALSE(rewardShown());
  seconds(0, 1);
  EXPECT_TRUE(rewardShown());
  EXPECT_EQ(menu->reklamADSTime, 13.0f);

  // While it is on screen the countdown waits, and the menu never hides it.
  seconds(60);
  EXPECT_TRUE(rewardShown());
  EXPECT_EQ(menu->reklamADSTime, 13.0f);

  menu->RewardButton->gameObject().setActive(false);  // as the ads do when none is loaded
  seconds(12, 3);
  EXPECT_FALSE(rewardShown());
  seconds(0, 1);
  EXPECT_TRUE(rewardShown());
}

// Five seconds are used up before the pause and five after it; the frames between them run at time
// scale 0 and take nothing off.
TEST_F(GameMenuTest, TheRewardCountdownStandsStillWhilePaused) {
  build();
  seconds(5);
  menu->pauseMenuuu();
  seconds(60);
  EXPECT_FALSE(rewardShown());
  EXPECT_EQ(menu->reklamADSTime, 5.0f);
  menu->ClosepauseMenuuu();
  seconds(5);
  EXPECT_TRUE(rewardShown());
}

TEST_F(GameMenuTest, PausingShowsTheMenuStopsTimeAndHidesTheStartText) {
  build();
  menu->pauseMenuuu();
  EXPECT_TRUE(menu->pauseMenu->gameObject().activeSelf());
  EXPECT_FALSE(menu->startText->gameObject().activeSelf());
  EXPECT_EQ(engine->clock().timeScale, 0.0f);
  menu->ClosepauseMenuuu();
  EXPECT_FALSE(menu->pauseMenu->gameObject().activeSelf());
  EXPECT_FALSE(menu->startText->gameObject().activeSelf());  // resuming leaves it hidden
  EXPECT_EQ(engine->clock().timeScale, 1.0f);
}

TEST_F(GameMenuTest, LeavingAPausedGameRunsTheNextSceneAtTimeScaleOne) {
  const std::pair<MenuOperation, const char*> exits[] = {
      {[](GameMenu& m) { m.backToMM(); }, "MainMenu"},
      {[](GameMenu& m) { m.backToSelectMenuu(); }, "SelectionMenu"},
  };
  for (const auto& [leave, next] : exits) {
    SCOPED_TRACE(next);
    // Built anew for each exit, as the first one has already replaced the scene that held the
    // menu.
    build();
    frames(1);
    menu->pauseMenuuu();
    leave(*menu);
    EXPECT_EQ(scene().name(), "Test");  // the load waits for the end of the frame
    frames(1);
    EXPECT_EQ(scene().name(), next);
    EXPECT_EQ(engine->clock().timeScale, 1.0f);
    const double before = engine->clock().time;
    frames(1, 0.5f);
    // At scale 1 a half-second frame adds 0.5; had the pause carried over, game time would stand
    // still.
    EXPECT_EQ(engine->clock().time, before + 0.5);
  }
}

struct SteeringCase {
  MenuOperation choose;
  int stored;
  bool wheelPressable;
  bool arrowsPressable;
};

TEST_F(GameMenuTest, TheSteeringChoiceIsStoredAtOnceAndDimsItsOwnButton) {
  // The wheel comes twice: the second time its button has to dim again, and the arrows, dimmed by
  // the step between, become pressable.
  const SteeringCase cases[] = {
      {[](GameMenu& m) { m.whelChoise(); }, 1, false, true},
      {[](GameMenu& m) { m.butChoise(); }, 0, true, false},
      {[](GameMenu& m) { m.whelChoise(); }, 1, false, true},
  };
  // Neither 0 nor 1, so the first choice is seen to write its value rather than find it there.
  store.setInt(game::keys::kCarCont, 7);
  build();
  for (const SteeringCase& c : cases) {
    SCOPED_TRACE(c.stored);
    c.choose(*menu);
    EXPECT_EQ(store.getInt(game::keys::kCarCont), c.stored);
    EXPECT_EQ(menu->whell->interactable, c.wheelPressable);
    EXPECT_EQ(menu->arrow->interactable, c.arrowsPressable);
  }
}

TEST_F(GameMenuTest, TheStoredSteeringChoiceIsNotAppliedToTheButtonsOnLoading) {
  store.setInt(game::keys::kCarCont, 1);
  build();
  frames(2);
  EXPECT_TRUE(menu->whell->interactable);
  EXPECT_TRUE(menu->arrow->interactable);
}

struct CharacterCase {
  std::optional<int> stored;  // none: the key is absent
  std::string player;
};

// Eight characters make 0 to 7 the valid range, so 8 is the first index too high and -1 the first
// too low. An absent key counts as 0 and gives Person0; an index out of range is ignored, not
// clamped.
TEST_F(GameMenuTest, TheStoredCharacterChoosesThePlayerOnlyWhenItIsInRange) {
  const CharacterCase cases[] = {
      {std::nullopt, "Person0"}, {0, "Person0"},      {7, "Person7"},
      {8, "ScenePlayer"},        {-1, "ScenePlayer"}, {1000, "ScenePlayer"},
  };
  for (const CharacterCase& c : cases) {
    SCOPED_TRACE(c.player + " from " + (c.stored ? std::to_string(*c.stored) : "nothing"));
    // Without this the value of an earlier case would still be stored when a case needs the key
    // absent.
    store.eraseAll();
    if (c.stored) {
      store.setInt(game::keys::kPersonSelect, *c.stored);
    }
    build();
    frames(1);
    EXPECT_EQ(nameOf(menu->MyCurrentPlayer), c.player);
  }
}

TEST_F(GameMenuTest, ACharacterListShorterThanTheIndexKeepsTheScenePlayer) {
  store.setInt(game::keys::kPersonSelect, 3);
  play([this](Scene& s) {
    menu = &s.create("Menu").add<GameMenu>();
    menu->MyCurrentPlayer = &s.create("ScenePlayer");
    menu->CurrentPersons.push_back(&s.create("Person0"));
  });
  frames(1);
  EXPECT_EQ(nameOf(menu->MyCurrentPlayer), "ScenePlayer");
}

struct CarStep {
  int carSelect;
  std::string_view flag;  // set to 1 before the frame; empty: none
  std::string car;        // the current car after the frame
};

// The steps share one scene and one store, so their order matters: flags stay set, and each step
// starts from the car the last one left. Car 4 is not owned, so Car3 stays current; 5 and 7 need
// no flag here and are taken at once; 8 and -1 are outside the list and leave Car7.
TEST_F(GameMenuTest, TheCurrentCarFollowsTheChoiceOnlyWhileThatCarIsOwned) {
  const CarStep steps[] = {
      {0, {}, "SceneCar"},  // the free car needs its flag too
      {3, {}, "SceneCar"},
      {3, game::keys::kFe, "Car3"},
      {4, {}, "Car3"},  // the previous car stays, not the scene's
      {5, {}, "Car5"},
      {7, {}, "Car7"},
      {8, {}, "Car7"},
      {-1, {}, "Car7"},
      {0, game::keys::kDefaultCar, "Car0"},
  };
  build();
  for (const CarStep& step : steps) {
    SCOPED_TRACE(step.carSelect);
    if (!step.flag.empty()) {
      store.setInt(step.flag, 1);
    }
    store.setInt(game::keys::kCarSelect, step.carSelect);
    frames(1);
    EXPECT_EQ(nameOf(menu->MyCurrentCar), step.car);
  }
}

// Without the cars' keys from its scene the menu cannot tell what is owned, so it owns nothing,
// not even a car the tables give away.
TEST_F(GameMenuTest, AMenuGivenNoCarKeysKeepsTheScenesCar) {
  // Car 5 is taken without a flag when the keys are known, so keeping SceneCar here comes from the
  // missing keys alone.
  build(false);
  store.setInt(game::keys::kCarSelect, 5);
  frames(1);
  EXPECT_EQ(nameOf(menu->MyCurrentCar), "SceneCar");
}

TEST_F(GameMenuTest, WithTheChosenCarNotOwnedTheResetMovesThePreviousCar) {
  store.setInt(game::keys::kCarSelect, 3);
  // A flag stored as 0 counts as not owned, just as an absent one does.
  store.setInt(game::keys::kFe, 0);
  build();
  frames(1);
  menu->ResetPosAll();
  EXPECT_EQ(scene().findByName("SceneCar")->position(), kCarPlace);
  // Car3 is still where build put it: the reset goes by MyCurrentCar, not by the stored index.
  EXPECT_EQ(scene().findByName("Car3")->position(), Vec3(3.0f, 0.0f, 10.0f));
}

TEST_F(GameMenuTest, TheResetMovesPositionsOnlyAndADrivenCarKeepsItsSpeed) {
  store.setInt(game::keys::kPersonSelect, 2);
  store.setInt(game::keys::kCarSelect, 5);
  const Vec3 onItsRoof{0.0f, 30.0f, 180.0f};
  build();
  // Car 5 needs no flag, so it is the current car after the first frame, and the body goes on it
  // rather than on SceneCar.
  GameObject& car = *menu->myCars[5];
  physics::RigidBody* body = &car.add<physics::RigidBody>();
  frames(1, 0.02f);
  // Each of the three gets a turn of its own, so a reset that also copied or cleared rotations
  // would show.
  car.setEulerAngles(onItsRoof);
  menu->MyCurrentPlayer->setEulerAngles({0.0f, 90.0f, 0.0f});
  menu->jetPackTransform->setEulerAngles({0.0f, 45.0f, 0.0f});
  const Quat carTurn = car.rotation();
  const Quat playerTurn = menu->MyCurrentPlayer->rotation();
  const Quat jetpackTurn = menu->jetPackTransform->rotation();
  body->setVelocity({10.0f, 0.0f, 0.0f});

  menu->ResetPosAll();
  EXPECT_EQ(car.position(), kCarPlace);
  EXPECT_EQ(scene().findByName("Person2")->position(), kPlayerPlace);
  EXPECT_EQ(menu->jetPackTransform->position(), kJetpackPlace);
  EXPECT_EQ(car.rotation(), carTurn);
  EXPECT_EQ(menu->MyCurrentPlayer->rotation(), playerTurn);
  EXPECT_EQ(menu->jetPackTransform->rotation(), jetpackTurn);

  // One physics step later the body goes on from the new place at the speed it had.
  frames(1, 0.02f);
  EXPECT_NEAR(body->velocity().x, 10.0f, 1e-4f);
  EXPECT_NEAR(car.position().x, kCarPlace.x + 0.2f, 1e-4f);
}

// A move needs both the object and its place. The car has no object and the jetpack no place, so
// both are passed over, while the player, with both, still moves.
TEST_F(GameMenuTest, AResetWithPartsMissingMovesWhatItHas) {
  build();
  menu->MyCurrentCar = nullptr;
  menu->jetPackTransformPlace = nullptr;
  menu->ResetPosAll();
  EXPECT_EQ(menu->MyCurrentPlayer->position(), kPlayerPlace);
  EXPECT_EQ(menu->jetPackTransform->position(), Vec3(0.0f, 0.0f, -30.0f));
}

// The menu's pointers are unset and its lists empty. With no RewardButton the countdown stays at
// 10 through all six frames, though time runs in them.
TEST_F(GameMenuTest, AMenuWithNothingSetUpDoesNoHarm) {
  play([this](Scene& s) { menu = &s.create("Menu").add<GameMenu>(); });
  store.setInt(game::keys::kCarSelect, 5);
  frames(3);
  menu->pauseMenuuu();
  menu->ClosepauseMenuuu();
  menu->ResetPosAll();
  menu->openShoppanel();
  menu->closeShopPanel();
  menu->whelChoise();
  menu->butChoise();
  frames(3);
  EXPECT_EQ(menu->MyCurrentCar, nullptr);
  EXPECT_EQ(menu->reklamADSTime, 10.0f);
  EXPECT_EQ(store.getInt(game::keys::kCarCont), 0);
}

// Scenes and scripts reach the menu by these names.
TEST_F(GameMenuTest, ScriptsReachEveryFieldAndTheButtonsByName) {
  build();
  const TypeInfo* info = types.find("GameMenu");
  ASSERT_NE(info, nullptr);
  std::vector<std::string> fields;
  for (const FieldInfo& field : info->fields) {
    fields.push_back(field.name);
  }
  // The whole list is compared in order, so adding, renaming or moving a registered field means
  // changing it here too. carKeys is a member the menu needs but is not among the registered
  // names.
  EXPECT_EQ(fields, (std::vector<std::string>{"pauseMenu", "MyCurrentPlayer", "MyCurrentCar",
                                              "jetPackTransform", "MyCurrentPlayerPlace",
                                              "MyCurrentCarPlace", "jetPackTransformPlace",
                                              "CurrentPersons", "myCars", "shopPanel", "startText",
                                              "whell", "arrow", "RewardButton", "reklamADSTime"}));
  ASSERT_NE(info->field("reklamADSTime")->set, nullptr);
  EXPECT_EQ(info->field("reklamADSTime")->set(*menu, "2.5"), WriteResult::Ok);
  EXPECT_EQ(menu->reklamADSTime, 2.5f);

  for (const char* name : {"pauseMenuuu", "ClosepauseMenuuu", "backToSelectMenuu", "backToMM",
                           "ResetPosAll", "whelChoise", "butChoise"}) {
    EXPECT_NE(info->operation(name), nullptr) << name;
  }
  info->operation("openShoppanel")->call(*menu, std::nullopt);
  EXPECT_TRUE(menu->shopPanel->activeSelf());
  info->operation("closeShopPanel")->call(*menu, std::nullopt);
  EXPECT_FALSE(menu->shopPanel->activeSelf());
}

}  // namespace
}  // namespace bd::testing
