#include "game/front_end/styled_lang_drop_down.h"

#include <spdlog/spdlog.h>

#include "engine/core/engine.h"
#include "game/front_end/lang_drop_down.h"

namespace bd::game {

void StyledLangDropDown::onLoad() {
  drp = gameObject().get<ui::RichDropdown>();
  if (!drp) {
    spdlog::warn("{} has no rich text dropdown to choose the language with", gameObject().name());
    return;
  }
  // Before the handler is there, so that showing the stored choice is no change.
  drp->setValueWithoutNotify(language_choice::storedIndex(engine(), drp->options.size()));
  drp->onValueChanged.add([this](int picked) {
    index = picked;
    language_choice::choose(engine(), myLangs, index);
  });
}

void StyledLangDropDown::onDestroy() {
  if (drp) {
    drp->onValueChanged.clear();
  }
}

}  // namespace bd::game
