/*
 * Ties a language dropdown to the prefs in both directions: onLoad shows the stored index and then
 * starts listening, and a pick goes through choose, which stores index and name together and asks
 * for the first scene. The name is what GameMultiLang loads by; the index restores what the
 * dropdown shows.
 */
#include "game/front_end/lang_drop_down_of.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <type_traits>

#include "engine/core/type_builder.h"
#include "engine/prefs/pref_store.h"
#include "engine/runtime/engine.h"
#include "game/state/pref_keys.h"

namespace bd::game {

namespace {

// The stored "_language_index", kept within the dropdown's entries.
int storedIndex(Engine& engine, size_t entries) {
  const int stored = engine.prefs().getInt(keys::kLanguageIndex, 0);
  const int last = entries == 0 ? 0 : static_cast<int>(entries) - 1;
  // With 3 entries a stored 7 becomes 2 and a stored -1 becomes 0; an empty dropdown gives 0.
  return std::clamp(stored, 0, last);
}

}  // namespace

template <class Box>
void LangDropDownOf<Box>::describe(TypeBuilder<LangDropDownOf>& type) {
  type.field("myLangs", &LangDropDownOf::myLangs)
      .field("drp", &LangDropDownOf::drp)
      .field("index", &LangDropDownOf::index);
}

template <class Box>
void LangDropDownOf<Box>::onLoad() {
  drp = gameObject().template get<Box>();
  if (!drp) {
    constexpr bool kRich = std::is_same_v<Box, ui::RichDropdown>;
    spdlog::warn("{} has no {}dropdown to choose the language with", gameObject().name(),
                 kRich ? "rich text " : "");
    return;
  }
  // Before the handler is there, so that showing the stored choice is no change.
  drp->setValueWithoutNotify(storedIndex(engine(), drp->options.size()));
  changeHandler_ = drp->onValueChanged.add([this](int picked) { choose(picked); });
}

template <class Box>
void LangDropDownOf<Box>::onDestroy() {
  // The handler holds a pointer to this object, so it must be removed before the object goes.
  // Without a dropdown onLoad added none.
  if (drp) {
    drp->onValueChanged.remove(changeHandler_);
  }
}

// An entry without a language is refused with a log line.
template <class Box>
void LangDropDownOf<Box>::choose(int picked) {
  // The field takes even a refused pick, while the prefs keep the earlier choice.
  index = picked;
  if (index < 0 || static_cast<size_t>(index) >= myLangs.size()) {
    spdlog::error("language entry {} has no language; {} are known", index, myLangs.size());
    return;
  }
  const std::string& name = myLangs[static_cast<size_t>(index)];
  engine().prefs().setInt(keys::kLanguageIndex, index);
  engine().prefs().setString(keys::kLanguage, name);
  spdlog::info("language changed to {}", name);
  engine().requestLoad(0);
}

// The member definitions sit in this file, so a further dropdown type needs its own line here to
// link.
template class LangDropDownOf<ui::Dropdown>;
template class LangDropDownOf<ui::RichDropdown>;

}  // namespace bd::game
