#pragma once

#include "game/front_end/lang_drop_down_of.h"

namespace bd::game {

// The language dropdown of a rich text dropdown.
using StyledLangDropDown = LangDropDownOf<ui::RichDropdown>;

}  // namespace bd::game
