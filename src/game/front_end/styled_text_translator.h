#pragma once

#include <string>
#include <utility>

#include "engine/core/component.h"

namespace bd {
class TypeRegistry;
}

namespace bd::game {

// Puts the text of its key, in the chosen language, on the rich text label of its object when it
// starts. A language change reaches it through the scene reload that follows.
class StyledTextTranslator : public Component {
 public:
  StyledTextTranslator() = default;
  explicit StyledTextTranslator(std::string textKey) : key(std::move(textKey)) {}

  void onStart() override;

 private:
  friend void describeLangAndRateTypes(TypeRegistry& types);

  std::string key;
};

}  // namespace bd::game
