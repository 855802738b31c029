/*
 * Looks up the text for key on start and writes it to the rich text label on the same object, or
 * logs a warning when there is none.
 */
#include "game/front_end/styled_text_translator.h"

#include <spdlog/spdlog.h>

#include "engine/core/game_object.h"
#include "engine/ui/widgets.h"
#include "game/front_end/game_multi_lang.h"

namespace bd::game {

void StyledTextTranslator::onStart() {
  if (auto* label = gameObject().get<ui::RichTextLabel>()) {
    label->text = GameMultiLang::GetTraduction(key);
  } else {
    spdlog::warn("{} has no rich text label for the text [{}]", gameObject().name(), key);
  }
}

}  // namespace bd::game
