/*
 * Shows a message when the prefs store reports trouble with the saved game. onStart turns the
 * store's condition into text through GameMultiLang, and onFrame counts showFor down and hides the
 * label at zero. Without a label nothing is shown, but the notice still counts as given.
 */
#include "game/front_end/save_notice.h"

#include "engine/core/type_builder.h"
#include "engine/prefs/pref_store.h"
#include "engine/runtime/engine.h"
#include "game/front_end/game_multi_lang.h"

namespace bd::game {

namespace {

// One line for each thing that went wrong, in the chosen language.
std::string textFor(prefs::StoreCondition condition) {
  std::string text;
  if (condition.keptAside) {
    text = GameMultiLang::GetTraduction(SaveNotice::kKeptAsideKey);
  }
  if (condition.notSaving) {
    // With both troubles the texts stand on two lines; the break is left out when nothing came
    // before it.
    text += (text.empty() ? "" : "\n") + GameMultiLang::GetTraduction(SaveNotice::kNotSavingKey);
  }
  return text;
}

}  // namespace

void SaveNotice::describe(TypeBuilder<SaveNotice>& type) {
  type.field<bool>("dontDestroy", &SaveNotice::dontDestroy)
      .field("message", &SaveNotice::message)
      .field("showFor", &SaveNotice::showFor)
      .field("told", &SaveNotice::told);
}

// After every component has loaded, so the language table is there.
void SaveNotice::onStart() {
  const prefs::StoreCondition condition = engine().prefs().condition();
  if (told || condition.fine()) {
    hide();
    return;
  }
  told = true;
  show(textFor(condition));
}

void SaveNotice::onFrame() {
  // A hidden label stops the countdown, so showFor is not used up while nothing shows.
  if (!message || !message->gameObject().activeSelf()) {
    return;
  }
  showFor -= engine().clock().unscaledDelta;
  if (showFor <= 0.0f) {
    hide();
  }
}

void SaveNotice::show(const std::string& text) {
  if (message) {
    message->text = text;
    message->gameObject().setActive(true);
  }
}

void SaveNotice::hide() {
  if (message) {
    message->gameObject().setActive(false);
  }
}

}  // namespace bd::game
