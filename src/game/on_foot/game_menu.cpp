#include "game/on_foot/game_menu.h"

#include "engine/core/type_builder.h"
#include "engine/prefs/pref_store.h"
#include "engine/runtime/engine.h"
#include "game/common/shown_parts.h"
#include "game/front_end/scene_names.h"
#include "game/state/car_ownership.h"
#include "game/state/pref_keys.h"

namespace bd::game {

namespace {

constexpr float kRewardInterval = 13.0f;
constexpr int kWheelSteering = 1;
constexpr int kButtonSteering = 0;

// A scene may give a list shorter than the eight entries; an index past it names nothing.
bool hasEntry(const std::vector<Ref<GameObject>>& list, int index) {
  return index >= 0 && static_cast<size_t>(index) < list.size();
}

// Only the position moves: rotation, speed and whoever drives or flies it stay as they are.
void moveTo(const Ref<GameObject>& moved, const Ref<GameObject>& place) {
  if (moved && place) {
    moved->setPosition(place->position());
  }
}

void setPressable(const Ref<ui::Button>& button, bool pressable) {
  if (button) {
    button->interactable = pressable;
  }
}

}  // namespace

void GameMenu::describe(TypeBuilder<GameMenu>& type) {
  type.field("pauseMenu", &GameMenu::pauseMenu)
      .field("MyCurrentPlayer", &GameMenu::MyCurrentPlayer)
      .field("MyCurrentCar", &GameMenu::MyCurrentCar)
      .field("jetPackTransform", &GameMenu::jetPackTransform)
      .field("MyCurrentPlayerPlace", &GameMenu::MyCurrentPlayerPlace)
      .field("MyCurrentCarPlace", &GameMenu::MyCurrentCarPlace)
      .field("jetPackTransformPlace", &GameMenu::jetPackTransformPlace)
      .field("CurrentPersons", &GameMenu::CurrentPersons)
      .field("myCars", &GameMenu::myCars)
      .field("shopPanel", &GameMenu::shopPanel)
      .field("startText", &GameMenu::startText)
      .field("whell", &GameMenu::whell)
      .field("arrow", &GameMenu::arrow)
      .field("RewardButton", &GameMenu::RewardButton)
      .field("reklamADSTime", &GameMenu::reklamADSTime)
      .operation("pauseMenuuu", &GameMenu::pauseMenuuu)
      .operation("ClosepauseMenuuu", &GameMenu::ClosepauseMenuuu)
      .operation("backToSelectMenuu", &GameMenu::backToSelectMenuu)
      .operation("backToMM", &GameMenu::backToMM)
      .operation("ResetPosAll", &GameMenu::ResetPosAll)
      .operation("openShoppanel", &GameMenu::openShoppanel)
      .operation("closeShopPanel", &GameMenu::closeShopPanel)
      .operation("whelChoise", &GameMenu::whelChoise)
      .operation("butChoise", &GameMenu::butChoise);
}

void GameMenu::onLoad() {
  const int chosen = engine().prefs().getInt(keys::kPersonSelect);
  if (hasEntry(CurrentPersons, chosen)) {
    MyCurrentPlayer = CurrentPersons[static_cast<size_t>(chosen)];
  }
}

void GameMenu::onFrame() {
  followChosenCar();
  countDownToReward();
}

// A car not owned (or not in the list) leaves the previous car current, so the reset still
// moves that one.
void GameMenu::followChosenCar() {
  const prefs::PrefStore& store = engine().prefs();
  const int chosen = store.getInt(keys::kCarSelect);
  if (isCarOwned(store, carKeys, chosen) && hasEntry(myCars, chosen)) {
    MyCurrentCar = myCars[static_cast<size_t>(chosen)];
  }
}

// The countdown waits while the button is on screen; hiding it again is left to the ads.
void GameMenu::countDownToReward() {
  if (!RewardButton || RewardButton->gameObject().activeSelf()) {
    return;
  }
  reklamADSTime -= engine().clock().delta();
  if (reklamADSTime <= 0.0f) {
    RewardButton->gameObject().setActive(true);
    reklamADSTime = kRewardInterval;
  }
}

void GameMenu::setTimeScale(float scale) {
  engine().clock().timeScale = scale;
}

void GameMenu::pauseMenuuu() {
  setObjectShown(pauseMenu, true);
  setTimeScale(0.0f);
  setObjectShown(startText, false);
}

void GameMenu::ClosepauseMenuuu() {
  setObjectShown(pauseMenu, false);
  setTimeScale(1.0f);
}

// The time scale outlives the scene, so leaving a paused game must set it back for the next.
void GameMenu::backToSelectMenuu() {
  engine().requestLoad(scenes::kSelectionMenu);
  setTimeScale(1.0f);
}

void GameMenu::backToMM() {
  engine().requestLoad(scenes::kMainMenu);
  setTimeScale(1.0f);
}

void GameMenu::ResetPosAll() {
  moveTo(MyCurrentCar, MyCurrentCarPlace);
  moveTo(MyCurrentPlayer, MyCurrentPlayerPlace);
  moveTo(jetPackTransform, jetPackTransformPlace);
}

void GameMenu::openShoppanel() {
  setObjectShown(shopPanel, true);
}

void GameMenu::closeShopPanel() {
  setObjectShown(shopPanel, false);
}

// The stored choice is read by the car while it is driven; the buttons show which is in use.
void GameMenu::chooseSteering(int carCont, bool wheelChosen) {
  engine().prefs().setInt(keys::kCarCont, carCont);
  setPressable(whell, !wheelChosen);
  setPressable(arrow, wheelChosen);
}

void GameMenu::whelChoise() {
  chooseSteering(kWheelSteering, true);
}

void GameMenu::butChoise() {
  chooseSteering(kButtonSteering, false);
}

}  // namespace bd::game
