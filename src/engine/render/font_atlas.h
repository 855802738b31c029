#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/font_face.h"

namespace bd::render {

// One letter as baked: where it is in the atlas and how it sits on the line, in pixels at the
// atlas's size, y up from the baseline.
struct Glyph {
  Vec2 uvTopLeft{0.0f};
  Vec2 uvBottomRight{0.0f};
  Vec2 lowerLeft{0.0f};  // from the pen position on the baseline
  Vec2 size{0.0f};
  float advance = 0.0f;
};

// The letters the interface can show: Latin with its Western European and Extended-A letters
// (Turkish ş ğ ı İ among them), Azerbaijani ə and Ə, and common punctuation and signs.
std::vector<char32_t> bakedCodepoints();

// The regular face, and the bold one when there is one, baked at one pixel size into one
// alpha-only picture (top row first).
class GlyphAtlas {
 public:
  static std::unique_ptr<GlyphAtlas> bake(const FontFace& regular, const FontFace* bold,
                                          float pixelSize);

  float pixelSize() const { return pixelSize_; }
  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<unsigned char>& pixels() const { return pixels_; }
  // Null when the letter was not baked.
  const Glyph* find(char32_t codepoint, bool bold) const;
  bool hasBold() const { return hasBold_; }
  // Line metrics of the regular face at this size, in pixels: above and below the baseline
  // (descent negative) and the gap between lines.
  float ascent() const { return ascent_; }
  float descent() const { return descent_; }
  float lineGap() const { return lineGap_; }

 private:
  bool packInto(const FontFace& regular, const FontFace* bold, int width, int height);

  float pixelSize_ = 0.0f;
  int width_ = 0;
  int height_ = 0;
  std::vector<unsigned char> pixels_;
  std::map<char32_t, Glyph> regular_;
  std::map<char32_t, Glyph> bold_;
  bool hasBold_ = false;
  float ascent_ = 0.0f;
  float descent_ = 0.0f;
  float lineGap_ = 0.0f;
};

}  // namespace bd::render
