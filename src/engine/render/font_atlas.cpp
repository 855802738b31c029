#include "engine/render/font_atlas.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <utility>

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

bool isBakedCodepoint(char32_t c) {
  return std::any_of(std::begin(kRanges), std::end(kRanges), [c](const CodepointRange& range) {
    return c >= range.first && c <= range.last;
  });
}

// Room for every baked letter of both faces, from their likely area. Letters packed one at a
// time fill it less tightly than all at once, but a screen shows a few dozen letters of a size,
// not every one the interface knows.
int atlasSideFor(float pixelSize, bool withBold) {
  const float faces = withBold ? 2.0f : 1.0f;
  const float area = static_cast<float>(bakedCodepoints().size()) * faces * (pixelSize + 2.0f) *
                     (pixelSize * 0.75f + 2.0f);
  int side = 64;
  while (static_cast<float>(side) * static_cast<float>(side) < area && side < kLargestAtlasSide) {
    side *= 2;
  }
  return side;
}

}  // namespace

// stb_truetype's packer, kept open so that each letter goes where the ones before left room.
struct GlyphAtlas::Packing {
  stbtt_pack_context context{};
};

std::vector<char32_t> bakedCodepoints() {
  std::vector<char32_t> all;
  for (const CodepointRange& range : kRanges) {
    for (char32_t c = range.first; c <= range.last; ++c) {
      all.push_back(c);
    }
  }
  return all;
}

std::unique_ptr<GlyphAtlas> GlyphAtlas::make(const FontFace& regular, const FontFace* bold,
                                             float pixelSize) {
  auto atlas = std::make_unique<GlyphAtlas>();
  atlas->pixelSize_ = pixelSize;
  atlas->regular_.face = &regular;
  atlas->bold_.face = bold;
  int ascent = 0;
  int descent = 0;
  int lineGap = 0;
  stbtt_GetFontVMetrics(&regular.info(), &ascent, &descent, &lineGap);
  const float scale = regular.scaleFor(pixelSize);
  atlas->ascent_ = static_cast<float>(ascent) * scale;
  atlas->descent_ = static_cast<float>(descent) * scale;
  atlas->lineGap_ = static_cast<float>(lineGap) * scale;
  atlas->width_ = atlasSideFor(pixelSize, bold != nullptr);
  atlas->height_ = atlas->width_;
  atlas->pixels_.resize(static_cast<size_t>(atlas->width_) * static_cast<size_t>(atlas->height_));
  // Begun without the pixels, which it would clear whole, and given them after: they are zero
  // already, and a page of them not yet written is not touched.
  auto packing = std::make_unique<Packing>();
  if (stbtt_PackBegin(&packing->context, nullptr, atlas->width_, atlas->height_, 0, kGlyphPadding,
                      nullptr) != 0) {
    packing->context.pixels = atlas->pixels_.data();
    atlas->packing_ = std::move(packing);
  }
  return atlas;
}

GlyphAtlas::~GlyphAtlas() {
  if (packing_) {
    stbtt_PackEnd(&packing_->context);
  }
}

const Glyph* GlyphAtlas::find(char32_t codepoint, bool bold) const {
  Face& face = bold && hasBold() ? bold_ : regular_;
  auto found = face.letters.find(codepoint);
  if (found == face.letters.end()) {
    found = face.letters.emplace(codepoint, bakeLetter(*face.face, codepoint)).first;
  }
  return found->second.has_value() ? &*found->second : nullptr;
}

// Letters the font lacks would show its empty box: they stay out, so '?' stands in for them.
std::optional<Glyph> GlyphAtlas::bakeLetter(const FontFace& face, char32_t codepoint) const {
  if (!packing_ || !isBakedCodepoint(codepoint) || !face.hasGlyph(codepoint)) {
    return std::nullopt;
  }
  int asInt = static_cast<int>(codepoint);
  stbtt_packedchar p{};
  stbtt_pack_range range{};
  range.font_size = pixelSize_;
  range.array_of_unicode_codepoints = &asInt;
  range.num_chars = 1;
  range.chardata_for_range = &p;
  if (stbtt_PackFontRanges(&packing_->context, face.data(), 0, &range, 1) == 0) {
    if (!toldFull_) {
      spdlog::warn("the letters at {} px fill their atlas; letters not yet shown show as '?'",
                   pixelSize_);
      toldFull_ = true;
    }
    return std::nullopt;
  }
  if (p.x1 <= p.x0 && p.xadvance == 0.0f) {
    return std::nullopt;
  }
  const int left = std::max(0, p.x0 - kGlyphPadding);
  const int top = std::max(0, p.y0 - kGlyphPadding);
  baked_.push_back({left, top, std::min(width_, p.x1 + kGlyphPadding) - left,
                    std::min(height_, p.y1 + kGlyphPadding) - top});
  const Vec2 atlasSize{static_cast<float>(width_), static_cast<float>(height_)};
  Glyph g;
  g.uvTopLeft = Vec2(p.x0, p.y0) / atlasSize;
  g.uvBottomRight = Vec2(p.x1, p.y1) / atlasSize;
  g.lowerLeft = {p.xoff, -p.yoff2};
  g.size = {p.xoff2 - p.xoff, p.yoff2 - p.yoff};
  g.advance = p.xadvance;
  return g;
}

std::vector<AtlasArea> GlyphAtlas::takeBakedAreas() const {
  return std::exchange(baked_, {});
}

}  // namespace bd::render
