/*
 * Looks up the text for key on start and writes it to the plain text label on the same object, or
 * logs a warning without one.
 */
#include "game/front_end/text_translator.h"

#include <spdlog/spdlog.h>

#include "engine/core/game_object.h"
#include "engine/ui/widgets.h"
#include "game/front_end/game_multi_lang.h"

namespace bd::game {

void TextTranslator::onStart() {
  if (auto* label = gameObject().get<ui::TextLabel>()) {
    label->text = GameMultiLang::GetTraduction(key);
  } else {
    spdlog::warn("{} has no text label for the text [{}]", gameObject().name(), key);
  }
}

}  // namespace bd::game
