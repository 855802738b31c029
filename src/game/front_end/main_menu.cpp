/*
 * Answers the main menu's buttons by showing or hiding panels, requesting scenes or quitting.
 * Starting over is the part that changes stored state: it empties the prefs and sets two marks,
 * one that enables the continue button and one that makes OpenSure show its panel instead of
 * erasing again. Every frame the continue button is matched to the prefs and the advertising
 * objects still present are destroyed.
 */
#include "game/front_end/main_menu.h"

#include <spdlog/spdlog.h>

#include "engine/core/type_builder.h"
#include "engine/prefs/pref_store.h"
#include "engine/runtime/engine.h"
#include "game/front_end/scene_names.h"
#include "game/state/money.h"
#include "game/state/pref_keys.h"

namespace bd::game {

Published<MainMenu> MainMenu::instance;

namespace {
constexpr int kStartBonus = 350;

void show(GameObject* object, bool shown) {
  if (object != nullptr) {
    object->setActive(shown);
  }
}
}  // namespace

void MainMenu::onStart() {
  instance = this;
}

void MainMenu::onFrame() {
  if (continueButton) {
    // Read again each frame, so the button follows a change to the prefs without being told.
    continueButton->interactable = keys::isSet(engine().prefs().getInt(keys::kContinue));
  }
  // The main menu shows no advertising.
  for (Ref<GameObject>* ad : {&inter, &rekCont}) {
    // The loop runs over pointers to the fields, so the reset below clears the fields themselves
    // and a later frame does not destroy the same object again.
    if (*ad) {
      scene().destroy(**ad);
      *ad = nullptr;
    }
  }
}

void MainMenu::Continue() {
  engine().requestLoad(scenes::kSelectionMenu);
}

void MainMenu::startFreshGame() {
  prefs::PrefStore& store = engine().prefs();
  // The erase has to come first, or it would take the two marks with it. It empties the whole
  // store, the language choice included.
  store.eraseAll();
  store.setInt(keys::kContinue, 1);
  store.setInt(keys::kFirstTimeGame, 1);
}

void MainMenu::OpenSure() {
  // Non-zero once a game has been started, so nothing is erased on this path; only the panel is
  // shown.
  if (engine().prefs().getInt(keys::kFirstTimeGame) != 0) {
    show(SurePanel ? &SurePanel->gameObject() : nullptr, true);
    return;
  }
  startFreshGame();
  engine().requestLoad(scenes::kSelectionMenu);
  spdlog::info("First Game");
  // The bonus goes on top of what the menu's wallet holds in memory, which the erase left alone.
  if (Money* wallet = Money::instance.in(engine())) {
    wallet->addMoney(kStartBonus);
    wallet->storeWhole();
  } else {
    // The store was just emptied, so the bonus is the whole amount: 350.
    engine().prefs().setInt(keys::kPrefMoney, kStartBonus);
  }
}

// Erases without asking and pays no start bonus, unlike the first start in OpenSure.
void MainMenu::newGame() {
  startFreshGame();
  engine().requestLoad(scenes::kSelectionMenu);
}

void MainMenu::CloseSure() {
  show(SurePanel ? &SurePanel->gameObject() : nullptr, false);
}

void MainMenu::Exit() {
  engine().quit();
}

void MainMenu::backToMainMenu() {
  engine().requestLoad(scenes::kMainMenu);
}

void MainMenu::backToSelectionMenu() {
  engine().requestLoad(scenes::kSelectionMenu);
}

void MainMenu::openShoppanel() {
  show(shopPanel.get(), true);
}

void MainMenu::closeShopPanel() {
  show(shopPanel.get(), false);
}

void MainMenu::describe(TypeBuilder<MainMenu>& type) {
  type.computed(
          "instance", FieldKind::Reference,
          [](MainMenu& c) { return static_cast<Component*>(MainMenu::instance.in(c.engine())); })
      .field("SurePanel", &MainMenu::SurePanel)
      .field("continueButton", &MainMenu::continueButton)
      .field("inter", &MainMenu::inter)
      .field("rekCont", &MainMenu::rekCont)
      .field("shopPanel", &MainMenu::shopPanel)
      .operation("Continue", &MainMenu::Continue)
      .operation("OpenSure", &MainMenu::OpenSure)
      .operation("newGame", &MainMenu::newGame)
      .operation("CloseSure", &MainMenu::CloseSure)
      .operation("Exit", &MainMenu::Exit)
      .operation("backToMainMenu", &MainMenu::backToMainMenu)
      .operation("backToSelectionMenu", &MainMenu::backToSelectionMenu)
      .operation("openShoppanel", &MainMenu::openShoppanel)
      .operation("closeShopPanel", &MainMenu::closeShopPanel);
}

}  // namespace bd::game
