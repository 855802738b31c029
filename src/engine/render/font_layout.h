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

// Lays styled text out in a box: lines wrap at spaces to the box's width (a word wider than the
// box breaks between letters), '\n' starts a new line, each line is aligned as asked and the
// whole block is centred vertically in the box. Letters the font lacks show as '?'.
std::vector<PlacedGlyph> layOutText(FontSet& fonts, const std::vector<TextRun>& runs,
                                    const ui::Rect& box, ui::TextAlign align);

}  // namespace bd::render
