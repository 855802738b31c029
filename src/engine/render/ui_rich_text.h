#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/widgets.h"

namespace bd::render {

struct RunStyle {
  ui::Colour colour;
  float size = 24.0f;
  bool bold = false;

  bool operator==(const RunStyle&) const = default;
};

// A stretch of text drawn in one style.
struct TextRun {
  std::string text;
  RunStyle style;

  bool operator==(const TextRun&) const = default;
};

// Splits rich text into styled runs. It understands <b>, </b>, <color=#rrggbb> (or #rrggbbaa),
// </color>, <size=N> (pixels, or N% of the current size) and </size>; any other tag is dropped
// without showing, and a '<' that does not start a tag is text. A colour or size that does not
// read keeps the current one until its closing tag.
std::vector<TextRun> parseRichText(std::string_view text, const RunStyle& base);

}  // namespace bd::render
