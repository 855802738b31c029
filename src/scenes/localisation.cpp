/*
 * Puts translator components on labels, button captions and rich text, and builds the language
 * objects of a scene. Each helper finds the game object that owns the widget and adds the
 * translator there, with the key moved along. The button helpers go through the label version, so
 * a caption is translated just as a plain label is.
 */
#include "scenes/localisation.h"

#include <stdexcept>

#include "scenes/ui_kit.h"

namespace bd::scenes {

game::GameMultiLang& addGameMultiLang(Scene& scene) {
  return scene.create("GameMultiLang").add<game::GameMultiLang>();
}

game::TextTranslator& translate(ui::TextLabel& label, std::string key) {
  return label.gameObject().add<game::TextTranslator>(std::move(key));
}

game::StyledTextTranslator& translate(ui::RichTextLabel& label, std::string key) {
  return label.gameObject().add<game::StyledTextTranslator>(std::move(key));
}

game::TextTranslator& translateCaption(ui::Button& button, std::string key) {
  if (ui::TextLabel* caption = button.caption.get()) {
    return translate(*caption, std::move(key));
  }
  // A fault of the scene code, found when the scene is built.
  throw std::logic_error("the button " + button.gameObject().name() + " has no caption");
}

ui::Button& makeHiddenButton(Scene& scene, GameObject& parent, std::string name, std::string key,
                             Place place) {
  ui::Button& button = makeButton(scene, parent, std::move(name), "", place);
  // The caption is made empty and gets its text from the key, so there is no English text to fall
  // back on here.
  translateCaption(button, std::move(key));
  button.gameObject().setActive(false);
  return button;
}

game::LangDropDown& addLanguageDropdown(Scene& scene, GameObject& canvas) {
  ui::TextLabel& caption = makeLabel(scene, canvas, "LanguageLabel", "Language",
                                     {kBottomLeft, {150.0f, 170.0f}, {260.0f, 48.0f}});
  translate(caption, "LANGUAGE");
  GameObject& object = scene.create("LanguageDropdown", &canvas);
  auto& dropdown = object.add<ui::Dropdown>();
  dropdown.layout = {kBottomLeft, {150.0f, 80.0f}, {260.0f, kTouchSide}, false};
  auto& chooser = object.add<game::LangDropDown>();
  // One loop fills both lists, so a position means the same language in each: position 1 shows
  // "Türkçe" and stands for "tr".
  for (const ShippedLanguage& language : kShippedLanguages) {
    dropdown.options.emplace_back(language.shownAs);
    chooser.myLangs.emplace_back(language.name);
  }
  return chooser;
}

}  // namespace bd::scenes
