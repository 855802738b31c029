#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/widgets.h"

namespace bd {
class Engine;
class TypeRegistry;
}  // namespace bd

namespace bd::game {

// What the plain and the styled language dropdown share.
namespace language_choice {

// The position a language dropdown shows when it loads: the stored "_language_index", kept
// within the dropdown's entries.
int storedIndex(Engine& engine, size_t entries);

// Picking entry `index`: stores the language of that entry and reloads the first scene, so that
// every text is looked up again. An entry without a language is refused with a log line.
void choose(Engine& engine, const std::vector<std::string>& langs, int index);

}  // namespace language_choice

// Lets the player choose the language with the dropdown on the same object; `myLangs` are the
// language names in the dropdown's order.
class LangDropDown : public Component {
 public:
  std::vector<std::string> myLangs;
  Ref<ui::Dropdown> drp;

  void onLoad() override;
  void onDestroy() override;

 private:
  friend void describeLangAndRateTypes(TypeRegistry& types);

  int index = 0;
};

}  // namespace bd::game
