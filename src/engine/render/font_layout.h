#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/font_set.h"
#include "engine/render/ui_rich_text.h"
#include "engine/ui/widget.h"
#include "engine/ui/widgets.h"

namespace bd::render {

// A letter placed on screen, in pixels from the bottom left.
struct PlacedGlyph {
  ui::Rect quad;
  Vec2 uvTopLeft{0.0f};
  Vec2 uvBottomRight{0.0f};
  ui::Colour colour;
  const GlyphAtlas* atlas = nullptr;
  bool thicken = false;  // bold asked for but the font has no bold cut
};

// UTF-8 to code points; each byte of a broken sequence reads as U+FFFD.
std::u32string decodeUtf8(std::string_view text);

// The most characters of one text that are laid out: far more than a label can show, and few
// enough that laying them out costs little in a frame.
inline constexpr size_t kMostLaidOutCharacters = 4096;

// The start of `text` that holds its first `count` characters, and never more than four bytes
// for each, however broken the text; a letter is not cut in two.
std::string_view firstCharacters(std::string_view text, size_t count);

// Lays styled text out in a box: lines wrap at spaces to the box's width (a word wider than the
// box breaks between letters), '\n' starts a new line, each line is aligned as asked and the
// whole block is centred vertically in the box. Letters the font lacks show as '?'.
std::vector<PlacedGlyph> layOutText(FontSet& fonts, const std::vector<TextRun>& runs,
                                    const ui::Rect& box, ui::TextAlign align);

}  // namespace bd::render
