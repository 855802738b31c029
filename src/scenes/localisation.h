#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/scene.h"
#include "engine/ui/widgets.h"
#include "game/front_end/game_multi_lang.h"
#include "game/front_end/lang_drop_down.h"
#include "game/front_end/styled_text_translator.h"
#include "game/front_end/text_translator.h"
#include "scenes/ui_kit.h"

namespace bd::scenes {

struct ShippedLanguage {
  std::string_view name;     // the language file's name under assets/Languages
  std::string_view shownAs;  // in the dropdown, in the language itself
};

// The dropdown's order. "en" comes first: an empty saved game shows position 0 and loads "en".
inline constexpr std::array<ShippedLanguage, 3> kShippedLanguages{{
    {"en", "English"},
    {"tr", "Türkçe"},
    {"de", "Deutsch"},
}};

// The scene's localisation. Every scene gets one: the first of the run stays, and each later one
// reloads the chosen language as its scene loads, then goes.
game::GameMultiLang& addGameMultiLang(Scene& scene);

// The label shows the text of `key` in the chosen language from when the scene starts.
game::TextTranslator& translate(ui::TextLabel& label, std::string key);
game::StyledTextTranslator& translate(ui::RichTextLabel& label, std::string key);
// The caption of a button made by makeButton.
game::TextTranslator& translateCaption(ui::Button& button, std::string key);
// A button with the text of `key` as its caption, hidden until the game shows it.
ui::Button& makeHiddenButton(Scene& scene, GameObject& parent, std::string name, std::string key,
                             Place place);

// The language dropdown at the bottom left of the screen, with its caption above it.
game::LangDropDown& addLanguageDropdown(Scene& scene, GameObject& canvas);

}  // namespace bd::scenes
