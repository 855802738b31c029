#pragma once

#include <string>
#include <utility>

#include "engine/core/component.h"
#include "engine/ui/widgets.h"

namespace bd::game {

// Puts the text of its key, in the chosen language, on the label of type `Label` on its object
// when it starts. A language change reaches it through the scene reload that follows.
template <class Label>
class TextTranslatorOf : public Component {
 public:
  static void describe(TypeBuilder<TextTranslatorOf>& type);

  TextTranslatorOf() = default;
  explicit TextTranslatorOf(std::string textKey) : key(std::move(textKey)) {}

  void onStart() override;

 private:
  std::string key;
};

extern template class TextTranslatorOf<ui::TextLabel>;
extern template class TextTranslatorOf<ui::RichTextLabel>;

}  // namespace bd::game
