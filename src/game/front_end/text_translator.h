#pragma once

#include "game/front_end/text_translator_of.h"

namespace bd::game {

// The translator of a plain text label.
using TextTranslator = TextTranslatorOf<ui::TextLabel>;

}  // namespace bd::game
