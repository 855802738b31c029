/*
 * Registers the localisation components and the rate prompt pair in the given registry, each under
 * its type's name.
 */
#include "game/front_end/lang_rate_types.h"

#include "engine/core/type_builder.h"
#include "game/front_end/game_multi_lang.h"
#include "game/front_end/lang_drop_down.h"
#include "game/front_end/rate_box.h"
#include "game/front_end/rate_manager.h"
#include "game/front_end/styled_lang_drop_down.h"
#include "game/front_end/styled_text_translator.h"
#include "game/front_end/text_translator.h"

namespace bd::game {

void describeLangAndRateTypes(TypeRegistry& types) {
  registerType<GameMultiLang>(types, "GameMultiLang");
  registerType<TextTranslator>(types, "TextTranslator");
  registerType<StyledTextTranslator>(types, "StyledTextTranslator");
  // LangDropDown is only an alias for LangDropDownOf<ui::Dropdown>, so this string is what gives
  // the registered type its short name.
  registerType<LangDropDown>(types, "LangDropDown");
  registerType<StyledLangDropDown>(types, "StyledLangDropDown");
  registerType<RateManager>(types, "RateManager");
  registerType<RateBox>(types, "RateBox");
}

}  // namespace bd::game
