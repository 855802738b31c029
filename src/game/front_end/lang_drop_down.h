#pragma once

#include "game/front_end/lang_drop_down_of.h"

namespace bd::game {

// The language dropdown of a plain dropdown.
using LangDropDown = LangDropDownOf<ui::Dropdown>;

}  // namespace bd::game
