#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/widgets.h"

namespace bd {
class TypeRegistry;
}

namespace bd::game {

// The language dropdown of a rich text dropdown; otherwise the same as LangDropDown.
class StyledLangDropDown : public Component {
 public:
  std::vector<std::string> myLangs;
  Ref<ui::RichDropdown> drp;

  void onLoad() override;
  void onDestroy() override;

 private:
  friend void describeLangAndRateTypes(TypeRegistry& types);

  int index = 0;
};

}  // namespace bd::game
