/*
 * Rasterises a fixed set of characters from one or two fonts into a single picture with one byte
 * per pixel, and records where each glyph landed. bake() sets the size and line metrics, guesses a
 * picture size and calls packInto() with growing sizes until the glyphs fit or the height reaches
 * its limit. Each packInto() clears the picture and both glyph maps first, so a failed try does
 * not mix with the next.
 */
#include "engine/render/font_atlas.h"

#include <algorithm>
#include <cmath>

namespace bd::render {

namespace {

// Both ends are included, so a single character repeats its value.
struct CodepointRange {
  char32_t first;
  char32_t last;
};

constexpr CodepointRange kRanges[] = {
    {0x20, 0x7E},      // ASCII
    {0xA0, 0x17F},     // Latin-1 supplement and Latin Extended-A
    {0x18F, 0x18F},    // Ə
    {0x259, 0x259},    // ə
    {0x2013, 0x2014},  // dashes
    {0x2018, 0x201E},  // quotation marks
    {0x2022, 0x2022},  // bullet
    {0x2026, 0x2026},  // ellipsis
    {0x20AC, 0x20AC},  // euro
    {0x20BA, 0x20BA},  // Turkish lira
    {0x20BC, 0x20BC},  // Azerbaijani manat
    {0x2190, 0x2193},  // arrows
    {0x2212, 0x2212},  // minus
    {0x2248, 0x2248},  // almost equal
    {0x2260, 0x2265},  // not equal, less or equal, greater or equal
};

constexpr int kLargestAtlasSide = 4096;
constexpr int kGlyphPadding = 1;

}  // namespace

std::vector<char32_t> bakedCodepoints() {
  std::vector<char32_t> all;
  for (const CodepointRange& range : kRanges) {
    for (char32_t c = range.first; c <= range.last; ++c) {
      all.push_back(c);
    }
  }
  return all;
}

std::unique_ptr<GlyphAtlas> GlyphAtlas::bake(const FontFace& regular, const FontFace* bold,
                                             float pixelSize) {
  auto atlas = std::make_unique<GlyphAtlas>();
  // Set before the packing loop, because packInto() reads it as the font size.
  atlas->pixelSize_ = pixelSize;
  atlas->hasBold_ = bold != nullptr;
  int ascent = 0;
  int descent = 0;
  int lineGap = 0;
  stbtt_GetFontVMetrics(&regular.info(), &ascent, &descent, &lineGap);
  const float scale = regular.scaleFor(pixelSize);
  atlas->ascent_ = static_cast<float>(ascent) * scale;
  atlas->descent_ = static_cast<float>(descent) * scale;
  atlas->lineGap_ = static_cast<float>(lineGap) * scale;
  // A first guess from the letters' likely area, grown until everything fits.
  const float faces = bold != nullptr ? 2.0f : 1.0f;
  // One regular face at 16 pixels: 347 characters at 18 x 14 make 87444 pixels, so the side below
  // doubles from 64 to 512.
  const float area = static_cast<float>(bakedCodepoints().size()) * faces * (pixelSize + 2.0f) *
                     (pixelSize * 0.75f + 2.0f);
  int side = 64;
  while (static_cast<float>(side) * static_cast<float>(side) < area) {
    side *= 2;
  }
  int height = side;
  // Height and width double in turn: 512 x 512, 512 x 1024, 1024 x 1024, 1024 x 2048.
  while (!atlas->packInto(regular, bold, side, height) && height < kLargestAtlasSide) {
    if (height > side) {
      side = std::min(side * 2, kLargestAtlasSide);
    } else {
      height *= 2;
    }
  }
  return atlas;
}

bool GlyphAtlas::packInto(const FontFace& regular, const FontFace* bold, int width, int height) {
  width_ = width;
  height_ = height;
  pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
  regular_.clear();
  bold_.clear();
  const std::vector<char32_t> codepoints = bakedCodepoints();
  std::vector<int> asInts(codepoints.begin(), codepoints.end());
  // Zero-filled and parallel to codepoints. A character that finds no room keeps an empty box and
  // no advance, by which keep() drops it.
  std::vector<stbtt_packedchar> packedRegular(codepoints.size());
  std::vector<stbtt_packedchar> packedBold(codepoints.size());
  stbtt_pack_context pack;
  if (stbtt_PackBegin(&pack, pixels_.data(), width, height, 0, kGlyphPadding, nullptr) == 0) {
    return false;
  }
  stbtt_pack_range range{};
  range.font_size = pixelSize_;
  range.array_of_unicode_codepoints = asInts.data();
  range.num_chars = static_cast<int>(asInts.size());
  range.chardata_for_range = packedRegular.data();
  bool fitted = stbtt_PackFontRanges(&pack, regular.data(), 0, &range, 1) != 0;
  if (bold != nullptr) {
    range.chardata_for_range = packedBold.data();
    // The call stands before `&& fitted` so that the bold face is packed even when the regular one
    // did not wholly fit.
    fitted = stbtt_PackFontRanges(&pack, bold->data(), 0, &range, 1) != 0 && fitted;
  }
  stbtt_PackEnd(&pack);
  // At the largest height whatever fitted is accepted, since there is no bigger picture to try.
  if (!fitted && height < kLargestAtlasSide) {
    return false;
  }
  // Letters the font lacks would show its empty box: they stay out, so '?' stands in for them.
  const Vec2 atlasSize{static_cast<float>(width), static_cast<float>(height)};
  auto keep = [&](const FontFace& face, const std::vector<stbtt_packedchar>& packed,
                  std::map<char32_t, Glyph>& into) {
    for (size_t i = 0; i < codepoints.size(); ++i) {
      const stbtt_packedchar& p = packed[i];
      // A space has no ink but does have an advance, so it stays.
      if (!face.hasGlyph(codepoints[i]) || (p.x1 <= p.x0 && p.xadvance == 0.0f)) {
        continue;
      }
      Glyph g;
      g.uvTopLeft = Vec2(p.x0, p.y0) / atlasSize;
      g.uvBottomRight = Vec2(p.x1, p.y1) / atlasSize;
      // stb_truetype counts y downwards from the baseline: yoff -12 and yoff2 3 give a lower edge
      // at -3 and a height of 15.
      g.lowerLeft = {p.xoff, -p.yoff2};
      g.size = {p.xoff2 - p.xoff, p.yoff2 - p.yoff};
      g.advance = p.xadvance;
      into[codepoints[i]] = g;
    }
  };
  keep(regular, packedRegular, regular_);
  if (bold != nullptr) {
    keep(*bold, packedBold, bold_);
  }
  return true;
}

const Glyph* GlyphAtlas::find(char32_t codepoint, bool bold) const {
  // Without a bold face a bold request gets the regular glyph; with one, a letter missing from it
  // gives null.
  const std::map<char32_t, Glyph>& glyphs = bold && hasBold_ ? bold_ : regular_;
  auto found = glyphs.find(codepoint);
  return found != glyphs.end() ? &found->second : nullptr;
}

}  // namespace bd::render
