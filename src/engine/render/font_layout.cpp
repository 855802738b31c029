/*
 * Turns styled UTF-8 runs into positioned glyph quads inside a box, with y growing upwards.
 * layOutText() drives it: lettersOf() decodes the runs and gives each letter its glyph and
 * advance, breakLines() cuts the letters into index ranges, measureLine() finds each line's
 * height, and placeLine() emits the quads. Letters and placed glyphs point into the font set's
 * atlases, so those must outlive them.
 */
#include "engine/render/font_layout.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace bd::render {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// One letter with what laying it out needs.
struct Letter {
  char32_t codepoint = 0;
  // Borrowed from the caller's runs, which must stay in place while the letters are in use.
  const TextRun* run = nullptr;
  const GlyphAtlas* atlas = nullptr;
  // Null for a newline, and where the atlas has neither the letter nor '?'.
  const Glyph* glyph = nullptr;
  float scale = 1.0f;  // from the baked size to the run's size
  float advance = 0.0f;
};

struct Line {
  // Indices into the letters, with `end` one past the last.
  size_t begin = 0;
  size_t end = 0;
  float width = 0.0f;
  float ascent = 0.0f;
  float descent = 0.0f;  // negative
  float gap = 0.0f;
};

bool isSpace(char32_t c) {
  return c == U' ' || c == U'\t' || c == 0xA0;
}

size_t sequenceLength(unsigned char lead) {
  if (lead < 0x80) {
    return 1;
  }
  if ((lead & 0xE0) == 0xC0) {
    return 2;
  }
  if ((lead & 0xF0) == 0xE0) {
    return 3;
  }
  if ((lead & 0xF8) == 0xF0) {
    return 4;
  }
  // A continuation byte or an invalid lead; decodeAt() rejects length 0.
  return 0;
}

// The code point of a well-formed sequence at `at`, or nothing.
std::optional<char32_t> decodeAt(std::string_view text, size_t at, size_t length) {
  // Indexed by length: the smallest code point that needs so many bytes. It refuses overlong
  // forms, such as C0 80 for 0.
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (length == 0 || at + length > text.size()) {
    return std::nullopt;
  }
  const auto lead = static_cast<unsigned char>(text[at]);
  // The mask drops the length bits of the lead. For C5 9F it is 0x1F, leaving 5; the loop makes (5
  // << 6) | 0x1F = 0x15F, which is ş.
  char32_t c = length == 1 ? lead : (lead & (0x7F >> length));
  for (size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0) != 0x80) {
      return std::nullopt;
    }
    c = (c << 6) | (next & 0x3F);
  }
  if (c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    return std::nullopt;
  }
  return c;
}

const Glyph* glyphFor(const GlyphAtlas& atlas, char32_t c, bool bold) {
  if (const Glyph* found = atlas.find(c, bold)) {
    return found;
  }
  return atlas.find(U'?', bold);
}

std::vector<Letter> lettersOf(FontSet& fonts, const std::vector<TextRun>& runs) {
  std::vector<Letter> letters;
  for (const TextRun& run : runs) {
    // Negated so that a NaN size is skipped along with zero and negative ones.
    if (!(run.style.size > 0.0f)) {
      continue;
    }
    const GlyphAtlas& atlas = fonts.atlasFor(run.style.size);
    const FontFace& face = run.style.bold && fonts.bold() ? *fonts.bold() : fonts.regular();
    char32_t previous = 0;
    for (char32_t c : decodeUtf8(run.text)) {
      if (c == U'\r') {
        continue;
      }
      Letter letter{c == U'\t' ? U' ' : c, &run, &atlas, nullptr, 1.0f, 0.0f};
      // A run of size 24 on an atlas baked at 32 gets 0.75.
      letter.scale = run.style.size / atlas.pixelSize();
      // A newline stays in the list with no glyph and no advance, because breakLines() needs to
      // see it.
      if (c != U'\n') {
        letter.glyph = glyphFor(atlas, letter.codepoint, run.style.bold);
        const float advance = letter.glyph != nullptr ? letter.glyph->advance * letter.scale : 0;
        const float kern = previous != 0 ? face.kerning(previous, c, run.style.size) : 0.0f;
        letter.advance = advance + kern;
      }
      previous = c;
      letters.push_back(letter);
    }
  }
  return letters;
}

float widthOf(const std::vector<Letter>& letters, size_t begin, size_t end) {
  while (end > begin && isSpace(letters[end - 1].codepoint)) {
    --end;  // trailing spaces take no room in the line
  }
  float width = 0.0f;
  for (size_t i = begin; i < end; ++i) {
    width += letters[i].advance;
  }
  return width;
}

// Breaks the letters into lines no wider than `maxWidth` (no limit when it is not positive).
std::vector<Line> breakLines(const std::vector<Letter>& letters, float maxWidth) {
  constexpr size_t kNone = static_cast<size_t>(-1);
  std::vector<Line> lines;
  size_t start = 0;
  size_t lastSpace = kNone;
  // Closes the line at `end` and starts the following one at `next`; passing end + 1 swallows the
  // space or newline between them.
  auto finish = [&](size_t end, size_t next) {
    lines.push_back({start, end, widthOf(letters, start, end), 0, 0, 0});
    start = next;
    lastSpace = kNone;
  };
  auto tooWide = [&](size_t end) {
    // A lone letter is never too wide, so a box narrower than one letter still gets one letter per
    // line rather than empty lines.
    return maxWidth > 0.0f && end > start + 1 && widthOf(letters, start, end) > maxWidth;
  };
  for (size_t i = 0; i < letters.size(); ++i) {
    const char32_t c = letters[i].codepoint;
    if (c == U'\n') {
      finish(i, i + 1);
      continue;
    }
    // With letters one unit wide and a limit of 4, "ab cdef" overflows at 'd': the line ends at
    // the space and "cdef" starts the next. Spaces do not trigger a break, since widthOf() ignores
    // them at the end.
    if (!isSpace(c) && tooWide(i + 1)) {
      if (lastSpace != kNone) {
        finish(lastSpace, lastSpace + 1);
      }
      // Still too wide, or no space to break at: the word itself is cut before this letter.
      if (tooWide(i + 1)) {
        finish(i, i);
      }
    }
    if (isSpace(c)) {
      lastSpace = i;
    }
  }
  // Runs even when nothing is left, so text ending in a newline gets an empty last line.
  finish(letters.size(), letters.size());
  return lines;
}

void measureLine(Line& line, const std::vector<Letter>& letters, const Letter* fallback) {
  for (size_t i = line.begin; i < line.end; ++i) {
    const Letter& l = letters[i];
    // The largest values win, so a line of mixed sizes has room for its tallest letters.
    line.ascent = std::max(line.ascent, l.atlas->ascent() * l.scale);
    line.descent = std::min(line.descent, l.atlas->descent() * l.scale);
    line.gap = std::max(line.gap, l.atlas->lineGap() * l.scale);
  }
  // An empty line is as tall as the text around it.
  if (line.begin == line.end && fallback != nullptr) {
    line.ascent = fallback->atlas->ascent() * fallback->scale;
    line.descent = fallback->atlas->descent() * fallback->scale;
    line.gap = fallback->atlas->lineGap() * fallback->scale;
  }
}

float lineStart(const Line& line, const ui::Rect& box, ui::TextAlign align) {
  switch (align) {
    case ui::TextAlign::Left:
      return box.min.x;
    case ui::TextAlign::Right:
      return box.max.x - line.width;
    case ui::TextAlign::Centre:
      break;
  }
  // A line wider than the box sticks out equally on both sides.
  return (box.min.x + box.max.x - line.width) * 0.5f;
}

void placeLine(const Line& line, const std::vector<Letter>& letters, Vec2 pen, bool hasBold,
               std::vector<PlacedGlyph>& out) {
  for (size_t i = line.begin; i < line.end; ++i) {
    const Letter& l = letters[i];
    // Spaces draw nothing, but the pen still moves past them below.
    if (l.glyph != nullptr && l.glyph->size.x > 0.0f && l.glyph->size.y > 0.0f) {
      PlacedGlyph placed;
      placed.quad.min = pen + l.glyph->lowerLeft * l.scale;
      placed.quad.max = placed.quad.min + l.glyph->size * l.scale;
      placed.uvTopLeft = l.glyph->uvTopLeft;
      placed.uvBottomRight = l.glyph->uvBottomRight;
      placed.colour = l.run->style.colour;
      placed.atlas = l.atlas;
      // Asks for bold to be imitated only when there is no real bold face.
      placed.thicken = l.run->style.bold && !hasBold;
      out.push_back(placed);
    }
    pen.x += l.advance;
  }
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  size_t at = 0;
  while (at < text.size()) {
    const size_t length = sequenceLength(static_cast<unsigned char>(text[at]));
    if (const std::optional<char32_t> c = decodeAt(text, at, length)) {
      out.push_back(*c);
      at += length;
    } else {
      // Only one byte is skipped, so decoding picks up again at the next valid lead. A cut-off E2
      // 82 gives two replacement characters.
      out.push_back(kReplacement);
      ++at;
    }
  }
  return out;
}

std::string_view firstCharacters(std::string_view text, size_t count) {
  constexpr size_t kLongestSequence = 4;
  const auto startsLetter = [text](size_t at) {
    return (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80;
  };
  // Limits the work by `count`, not by the length of the text. For "şab" and 2, the third letter
  // starts at byte 3, so the first three bytes, "şa", are returned.
  const size_t most = std::min(text.size(), count * kLongestSequence);
  size_t letters = 0;
  for (size_t at = 0; at < most; ++at) {
    if (startsLetter(at) && ++letters > count) {
      return text.substr(0, at);
    }
  }
  if (most == text.size()) {
    return text;
  }
  // Where the byte bound falls inside a letter, that letter goes whole; bytes that start no
  // letter at all are cut where they are.
  for (size_t end = most; end > 0 && most - end < kLongestSequence; --end) {
    if (startsLetter(end)) {
      return text.substr(0, end);
    }
  }
  return text.substr(0, most);
}

std::vector<PlacedGlyph> layOutText(FontSet& fonts, const std::vector<TextRun>& runs,
                                    const ui::Rect& box, ui::TextAlign align) {
  const std::vector<Letter> letters = lettersOf(fonts, runs);
  if (letters.empty()) {
    return {};
  }
  std::vector<Line> lines = breakLines(letters, box.max.x - box.min.x);
  float blockHeight = 0.0f;
  for (size_t i = 0; i < lines.size(); ++i) {
    // The first letter sets the height of empty lines. It works even if it is a newline, since
    // lettersOf() gives every letter an atlas and scale.
    measureLine(lines[i], letters, &letters.front());
    blockHeight += lines[i].ascent - lines[i].descent + (i + 1 < lines.size() ? lines[i].gap : 0);
  }
  std::vector<PlacedGlyph> placed;
  // Centres the block vertically: a box from 0 to 100 and a block of 40 start at 70.
  float top = (box.min.y + box.max.y + blockHeight) * 0.5f;
  for (const Line& line : lines) {
    // Whole pixels keep letters as sharp as they were baked.
    const Vec2 pen{std::round(lineStart(line, box, align)), std::round(top - line.ascent)};
    placeLine(line, letters, pen, fonts.bold() != nullptr, placed);
    // `top` itself is never rounded, so rounding errors do not add up from line to line.
    top -= line.ascent - line.descent + line.gap;
  }
  return placed;
}

}  // namespace bd::render
