/*
 * Looks up the label once at start and writes the translated text into it, or logs a warning with
 * the object and key when that label type is absent.
 */
#include "game/front_end/text_translator_of.h"

#include <spdlog/spdlog.h>

#include <type_traits>

#include "engine/core/game_object.h"
#include "engine/core/type_builder.h"
#include "game/front_end/game_multi_lang.h"

namespace bd::game {

template <class Label>
void TextTranslatorOf<Label>::describe(TypeBuilder<TextTranslatorOf>& type) {
  type.field("key", &TextTranslatorOf::key);
}

template <class Label>
void TextTranslatorOf<Label>::onStart() {
  if (auto* label = gameObject().template get<Label>()) {
    label->text = GameMultiLang::GetTraduction(key);
  } else {
    constexpr bool kRich = std::is_same_v<Label, ui::RichTextLabel>;
    spdlog::warn("{} has no {}text label for the text [{}]", gameObject().name(),
                 kRich ? "rich " : "", key);
  }
}

// The header declares these two extern, so their code comes from here; another label type needs an
// instantiation as well.
template class TextTranslatorOf<ui::TextLabel>;
template class TextTranslatorOf<ui::RichTextLabel>;

}  // namespace bd::game
