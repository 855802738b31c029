#pragma once

#include "game/front_end/text_translator_of.h"

namespace bd::game {

// The translator of a rich text label, whose text may carry style tags.
using StyledTextTranslator = TextTranslatorOf<ui::RichTextLabel>;

}  // namespace bd::game
