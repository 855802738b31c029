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

// The translators and the language choosers are still described here, as the friend of the
// classes whose private fields scripts read; the rest describe themselves.
void describeLangAndRateTypes(TypeRegistry& types) {
  registerType<GameMultiLang>(types, "GameMultiLang");
  describe<TextTranslator>(types, "TextTranslator").field("key", &TextTranslator::key);
  describe<StyledTextTranslator>(types, "StyledTextTranslator")
      .field("key", &StyledTextTranslator::key);
  describe<LangDropDown>(types, "LangDropDown")
      .field("myLangs", &LangDropDown::myLangs)
      .field("drp", &LangDropDown::drp)
      .field("index", &LangDropDown::index);
  describe<StyledLangDropDown>(types, "StyledLangDropDown")
      .field("myLangs", &StyledLangDropDown::myLangs)
      .field("drp", &StyledLangDropDown::drp)
      .field("index", &StyledLangDropDown::index);
  registerType<RateManager>(types, "RateManager");
  registerType<RateBox>(types, "RateBox");
}

}  // namespace bd::game
