/*
 * Ties a dropdown to the stored language choice. Loading shows the stored index and then starts
 * listening; a pick is kept in `index` and handed to choose, which stores it and requests scene 0.
 */
#include "game/front_end/lang_drop_down.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/prefs/pref_store.h"
#include "game/state/pref_keys.h"

namespace bd::game {

namespace language_choice {

int storedIndex(Engine& engine, size_t entries) {
  const int stored = engine.prefs().getInt(keys::kLanguageIndex, 0);
  // An empty dropdown gives 0 instead of -1, as clamp needs its upper bound no lower than its
  // lower one. A stored 7 with 3 entries becomes 2.
  const int last = entries == 0 ? 0 : static_cast<int>(entries) - 1;
  return std::clamp(stored, 0, last);
}

// An index outside `langs` returns before anything is stored, so the previous choice stays in
// force and no scene is requested.
void choose(Engine& engine, const std::vector<std::string>& langs, int index) {
  if (index < 0 || static_cast<size_t>(index) >= langs.size()) {
    spdlog::error("language entry {} has no language; {} are known", index, langs.size());
    return;
  }
  const std::string& name = langs[static_cast<size_t>(index)];
  engine.prefs().setInt(keys::kLanguageIndex, index);
  engine.prefs().setString(keys::kLanguage, name);
  spdlog::info("language changed to {}", name);
  engine.requestLoad(0);
}

}  // namespace language_choice

void LangDropDown::onLoad() {
  drp = gameObject().get<ui::Dropdown>();
  if (!drp) {
    spdlog::warn("{} has no dropdown to choose the language with", gameObject().name());
    return;
  }
  // Before the handler is there, so that showing the stored choice is no change.
  drp->setValueWithoutNotify(language_choice::storedIndex(engine(), drp->options.size()));
  drp->onValueChanged.add([this](int picked) {
    index = picked;
    language_choice::choose(engine(), myLangs, index);
  });
}

void LangDropDown::onDestroy() {
  if (drp) {
    drp->onValueChanged.clear();
  }
}

}  // namespace bd::game
