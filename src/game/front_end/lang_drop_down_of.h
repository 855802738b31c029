#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/widgets.h"

namespace bd::game {

// Lets the player choose the language with the dropdown of type `Box` on the same object;
// `myLangs` are the language names in the dropdown's order. Picking an entry stores its language
// and reloads the first scene, so that every text is looked up again.
template <class Box>
class LangDropDownOf : public Component {
 public:
  static void describe(TypeBuilder<LangDropDownOf>& type);

  std::vector<std::string> myLangs;
  Ref<Box> drp;

  void onLoad() override;
  void onDestroy() override;

 private:
  void choose(int picked);

  int index = 0;
  // Others may listen to the same dropdown: going away takes only this one's handler with it.
  int changeHandler_ = 0;
};

extern template class LangDropDownOf<ui::Dropdown>;
extern template class LangDropDownOf<ui::RichDropdown>;

}  // namespace bd::game
