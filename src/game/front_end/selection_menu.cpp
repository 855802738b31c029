/*
 * Runs a two-phase choice in which the same previous and next operations serve both lists:
 * `people` decides whether a step moves `numberIndex` through `People` or `carIndex` through
 * `Cars`. Confirming the character stores its index and flips to the car phase; confirming the car
 * stores that index and shows the loading panel. The city is requested by a separate operation,
 * not by the car confirmation. Completed moves and both confirmations also save the wallet.
 */
#include "game/front_end/selection_menu.h"

#include "engine/core/type_builder.h"
#include "engine/prefs/pref_store.h"
#include "engine/runtime/engine.h"
#include "game/front_end/scene_names.h"
#include "game/front_end/shown_objects.h"
#include "game/state/money.h"
#include "game/state/pref_keys.h"

namespace bd::game {

void SelectionMenu::describe(TypeBuilder<SelectionMenu>& type) {
  type.field("customColor", &SelectionMenu::customColor)
      .field("Cars", &SelectionMenu::Cars)
      .field("People", &SelectionMenu::People)
      .field("CarsBuyPapka", &SelectionMenu::CarsBuyPapka)
      .field("people", &SelectionMenu::people)
      .field("startPos", &SelectionMenu::startPos)
      .field("numberIndex", &SelectionMenu::numberIndex)
      .field("carIndex", &SelectionMenu::carIndex)
      .field("rotaYer", &SelectionMenu::rotaYer)
      .field("LoadingPanel", &SelectionMenu::LoadingPanel)
      .field("carsPapka", &SelectionMenu::carsPapka)
      .field("PersonPapka", &SelectionMenu::PersonPapka)
      .field("selectPersonButton", &SelectionMenu::selectPersonButton)
      .field("selectCarButton", &SelectionMenu::selectCarButton)
      .operation("previusButton", &SelectionMenu::previusButton)
      .operation("nextButton", &SelectionMenu::nextButton)
      .operation("peopleChoose", &SelectionMenu::peopleChoose)
      .operation("SelectCar", &SelectionMenu::SelectCar)
      .operation("BaslaVoid", &SelectionMenu::BaslaVoid);
}

namespace {

// Does nothing when no Money instance is registered in this engine.
void saveWallet(const Engine& engine) {
  if (Money* wallet = Money::instance.in(engine)) {
    wallet->SaveMoney();
  }
}

}  // namespace

void SelectionMenu::putOnTurntable(GameObject* model) {
  if (model != nullptr && rotaYer) {
    model->setParent(rotaYer.get(), true);
  }
}

void SelectionMenu::onStart() {
  hideAll(Cars);
  hideAll(People);
  setShown(entryAt(People, 0), true);
  putOnTurntable(entryAt(Cars, numberIndex));
  putOnTurntable(entryAt(People, numberIndex));
}

void SelectionMenu::step(int by) {
  // Both are references, so the new index lands in the member that the confirming method later
  // stores.
  std::vector<Ref<GameObject>>& list = people ? People : Cars;
  int& index = people ? numberIndex : carIndex;
  const int length = static_cast<int>(list.size());
  if (length == 0) {
    return;
  }
  // The old model is taken off the turntable before the index moves; afterwards `index` would no
  // longer name it.
  if (GameObject* leaving = entryAt(list, index)) {
    leaving->setActive(false);
    if (startPos) {
      leaving->setPosition(startPos->position());
    }
    leaving->setParent(nullptr, true);
  }
  index += by;
  if (index < 0) {
    // With 4 entries, a step back from 0 gives -1 and then 3, and a step on from 3 gives 4 and
    // then 0.
    index += length;
  } else if (index > length - 1) {
    index = 0;
  }
  // An index set from outside the list's range comes back inside it rather than off the end.
  index = ((index % length) + length) % length;
  GameObject* arriving = entryAt(list, index);
  setShown(arriving, true);
  putOnTurntable(arriving);
  saveWallet(engine());
}

void SelectionMenu::previusButton() {
  step(-1);
}

void SelectionMenu::nextButton() {
  step(+1);
}

void SelectionMenu::peopleChoose() {
  engine().prefs().setInt(keys::kPersonSelect, numberIndex);
  hideAll(People);
  setShown(carsPapka.get(), false);
  setShown(entryAt(Cars, 0), true);
  // From here on step() walks `Cars` with `carIndex`.
  people = false;
  // The button is tested before its object is asked for; setShown itself accepts null.
  setShown(selectPersonButton ? &selectPersonButton->gameObject() : nullptr, false);
  setShown(CarsBuyPapka.get(), true);
  setShown(selectCarButton ? &selectCarButton->gameObject() : nullptr, true);
  saveWallet(engine());
}

void SelectionMenu::SelectCar() {
  people = false;
  engine().prefs().setInt(keys::kCarSelect, carIndex);
  setShown(LoadingPanel.get(), true);
  saveWallet(engine());
}

void SelectionMenu::BaslaVoid() {
  engine().requestLoad(scenes::kCity);
}

}  // namespace bd::game
