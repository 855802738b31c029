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

// One function, as the friend of the classes whose private fields scripts read.
void describeLangAndRateTypes(TypeRegistry& types) {
  describe<GameMultiLang>(types, "GameMultiLang")
      .computed(
          "Instance", FieldKind::Reference,
          [](GameMultiLang&) { return static_cast<Component*>(GameMultiLang::Instance.get()); })
      .field("defaultLang", &GameMultiLang::defaultLang)
      .operation("LoadLanguage", &GameMultiLang::LoadLanguage);
  registerType<TextTranslator>(types, "TextTranslator");
  registerType<StyledTextTranslator>(types, "StyledTextTranslator");
  registerType<LangDropDown>(types, "LangDropDown");
  registerType<StyledLangDropDown>(types, "StyledLangDropDown");
  describe<RateManager>(types, "RateManager")
      .field<bool>("dontDestroy", &RateManager::dontDestroy)
      .field("rateBox", &RateManager::rateBox)
      .field("contToRate", &RateManager::contToRate)
      .field("playCount", &RateManager::playCount)
      .field("rateOff", &RateManager::rateOff)
      .operation("ClickPlay", &RateManager::ClickPlay);
  describe<RateBox>(types, "RateBox")
      .operation("noThanks", &RateBox::noThanks)
      .operation("rateNow", &RateBox::rateNow);
}

}  // namespace bd::game
