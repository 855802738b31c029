/*
 * Runs the shop by rebuilding its widgets every frame from two things: which model is active in
 * the scene and what the preferences say is owned. Each list goes through three steps in a fixed
 * order: show the buy button of the model on display, show its lock and disable the confirm
 * button, then undo all of that if the entry is owned. Purchases touch no buttons; the next frame
 * reads the ownership key again and the widgets follow. The balance message runs on its own timer
 * and works without a roster.
 */
#include "game/front_end/buy_system.h"

#include <span>

#include "engine/core/type_builder.h"
#include "engine/prefs/pref_store.h"
#include "engine/runtime/engine.h"
#include "game/front_end/shown_objects.h"
#include "game/state/money.h"
#include "game/state/pref_keys.h"

namespace bd::game {

namespace {

constexpr float kMessageSeconds = 2.0f;

bool onDisplay(const std::vector<Ref<GameObject>>& models, int index) {
  const GameObject* model = entryAt(models, index);
  return model != nullptr && model->activeSelf();
}

// An index that matches no entry hides the whole list.
void showOnly(const std::vector<Ref<GameObject>>& list, int index) {
  for (size_t i = 0; i < list.size(); ++i) {
    setShown(list[i].get(), static_cast<int>(i) == index);
  }
}

void setUsable(const Ref<ui::Button>& button, bool usable) {
  if (button) {
    button->interactable = usable;
  }
}

// An entry without a key counts as owned, so it is never charged for and its confirm button
// becomes usable.
bool owned(const ShopEntry& entry, const prefs::PrefStore& store) {
  return entry.key.empty() || keys::isSet(store.getInt(entry.key));
}

// One of the shop's two lists, as the per-frame pass sees it.
struct ShopList {
  const std::vector<Ref<GameObject>>& models;
  const std::vector<Ref<GameObject>>& buyButtons;
  const std::vector<Ref<GameObject>>& locks;
  const Ref<ui::Button>& confirm;
  // This refers to the component's own field, so a pass can write it through a const ShopList, and
  // the number outlives the frame.
  int& lockNumber;
  std::span<const ShopEntry> entries;

  int count() const { return static_cast<int>(entries.size()); }
};

// The car list also tracks the entry on display here and hides its locks for the free car.
void updateBuyButtons(const ShopList& list, bool tracksDisplay) {
  if (onDisplay(list.models, 0)) {
    hideAll(list.buyButtons);
    if (tracksDisplay) {
      list.lockNumber = 0;
      hideAll(list.locks);
    }
  }
  // The loop does not stop at the first match: were two models active, the later one would decide.
  // With no model active, the buttons stay as they were.
  for (int i = 1; i < list.count(); ++i) {
    if (onDisplay(list.models, i)) {
      showOnly(list.buyButtons, i);
      if (tracksDisplay) {
        list.lockNumber = i;
      }
    }
  }
}

// Runs before applyOwnership, which relies on the number recorded here. Any entry but 0 starts out
// locked and unconfirmable on each frame, whether owned or not.
void updateLocks(const ShopList& list) {
  if (onDisplay(list.models, 0)) {
    list.lockNumber = 0;
    setUsable(list.confirm, true);
    hideAll(list.locks);
  } else {
    setUsable(list.confirm, false);
  }
  for (int i = 1; i < list.count(); ++i) {
    if (onDisplay(list.models, i)) {
      showOnly(list.locks, i);
      list.lockNumber = i;
    }
  }
}

// Lifts the lock that updateLocks has just set. With car 3 on display, lockNumber is 3, buy button
// 3 and lock 3 are showing and confirm is disabled; if entry 3 is owned, both are hidden and
// confirm is enabled again within the same frame.
void applyOwnership(const ShopList& list, const prefs::PrefStore& store) {
  if (keys::isSet(store.getInt(list.entries[0].key)) && list.lockNumber == 0) {
    setUsable(list.confirm, true);
  }
  for (int i = 1; i < list.count(); ++i) {
    if (list.lockNumber == i && owned(list.entries[static_cast<size_t>(i)], store)) {
      setShown(entryAt(list.buyButtons, i), false);
      setShown(entryAt(list.locks, i), false);
      setUsable(list.confirm, true);
    }
  }
}

}  // namespace

void BuySystem::onLoad() {
  setShown(noMoneyText ? &noMoneyText->gameObject() : nullptr, false);
}

void BuySystem::onStart() {
  prefs::PrefStore& store = engine().prefs();
  // The defaults are written on every start, so a fresh save already owns them.
  store.setInt(keys::kDefaultCar, 1);
  store.setInt(keys::kDefaultChar, 1);
  hideAll(charsBuyButtons);
  hideAll(carsBuyButtons);
}

void BuySystem::onFrame() {
  countDownMessage();
  if (!roster) {
    return;
  }
  const Roster& shop = *roster;
  const ShopList characters{chars,      charsBuyButtons, charsLock,
                            selectChar, lockNumberChar,  shop.characters};
  const ShopList vehicles{cars, carsBuyButtons, carsLock, selectCar, lockNumberCar, shop.cars};
  // Both lists finish each step before the next begins. Moving applyOwnership earlier would let
  // the two update steps show the lock and buy button of an owned entry again.
  updateBuyButtons(characters, false);
  updateBuyButtons(vehicles, true);
  updateLocks(characters);
  updateLocks(vehicles);
  const prefs::PrefStore& store = engine().prefs();
  applyOwnership(characters, store);
  applyOwnership(vehicles, store);
}

void BuySystem::countDownMessage() {
  GameObject* message = noMoneyText ? &noMoneyText->gameObject() : nullptr;
  if (message == nullptr) {
    return;
  }
  // While the message is hidden the timer is kept full, so each showing gets its whole 2 seconds.
  // A press while it is already visible does not extend it.
  if (!message->activeSelf()) {
    noMoneyTextTime = kMessageSeconds;
    return;
  }
  noMoneyTextTime -= engine().clock().delta();
  if (noMoneyTextTime <= 0.0f) {
    message->setActive(false);
  }
}

// The index is used unchecked, so callers must pass a valid position in the roster's list.
void BuySystem::buyCharacter(int index) {
  if (roster) {
    buy(roster->characters[static_cast<size_t>(index)], index == 1);
  }
}

void BuySystem::buyCar(int index) {
  if (roster) {
    buy(roster->cars[static_cast<size_t>(index)], false);
  }
}

void BuySystem::buy(const ShopEntry& entry, bool tellWhenShort) {
  prefs::PrefStore& store = engine().prefs();
  // A second press before the next frame hides the button must not charge twice.
  if (owned(entry, store)) {
    return;
  }
  // A missing wallet is treated as a balance too low: nothing is bought, and character 1 still
  // brings up the message.
  Money* wallet = Money::instance.in(engine());
  const PurchaseResult result =
      wallet ? wallet->buy({entry.price, false, entry.key}) : PurchaseResult::Short;
  if (result == PurchaseResult::Short && tellWhenShort && noMoneyText) {
    noMoneyText->gameObject().setActive(true);
  }
}

namespace {

// The buy buttons' operations, described apart to keep the shop's description short.
void describeBuyOperations(TypeBuilder<BuySystem>& shop) {
  shop.operation("selectChar1", &BuySystem::selectChar1)
      .operation("selectChar2", &BuySystem::selectChar2)
      .operation("selectChar3", &BuySystem::selectChar3)
      .operation("selectChar4", &BuySystem::selectChar4)
      .operation("selectChar5", &BuySystem::selectChar5)
      .operation("selectChar6", &BuySystem::selectChar6)
      .operation("selectChar7", &BuySystem::selectChar7)
      .operation("selectCar1", &BuySystem::selectCar1)
      .operation("selectCar2", &BuySystem::selectCar2)
      .operation("selectCar3", &BuySystem::selectCar3)
      .operation("selectCar4", &BuySystem::selectCar4)
      .operation("selectCar5", &BuySystem::selectCar5)
      .operation("selectCar6", &BuySystem::selectCar6)
      .operation("selectCar7", &BuySystem::selectCar7);
}

}  // namespace

void BuySystem::describe(TypeBuilder<BuySystem>& type) {
  type.field("chars", &BuySystem::chars)
      .field("charsBuyButtons", &BuySystem::charsBuyButtons)
      .field("charsLock", &BuySystem::charsLock)
      .field("cars", &BuySystem::cars)
      .field("carsBuyButtons", &BuySystem::carsBuyButtons)
      .field("carsLock", &BuySystem::carsLock)
      .field("selectChar", &BuySystem::selectChar)
      .field("selectCar", &BuySystem::selectCar)
      .field("lockNumberChar", &BuySystem::lockNumberChar)
      .field("lockNumberCar", &BuySystem::lockNumberCar)
      .field("moneyTextForBuy", &BuySystem::moneyTextForBuy)
      .field("noMoneyText", &BuySystem::noMoneyText)
      .field("noMoneyTextTime", &BuySystem::noMoneyTextTime)
      .field("value", &BuySystem::value);
  describeBuyOperations(type);
}

}  // namespace bd::game
