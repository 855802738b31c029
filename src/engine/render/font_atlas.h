#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/atlas_pixels.h"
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

// The regular face, and the bold one when there is one, at one pixel size in one alpha-only
// picture (top row first). A letter is baked the first time it is found, so a first frame pays
// for the letters it shows, not for every letter the interface can show; the picture has room
// for all of them.
class GlyphAtlas {
 public:
  // The faces must outlive the atlas.
  static std::unique_ptr<GlyphAtlas> make(const FontFace& regular, const FontFace* bold,
                                          float pixelSize);
  GlyphAtlas() = default;
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  float pixelSize() const { return pixelSize_; }
  int width() const { return width_; }
  int height() const { return height_; }
  const AtlasPixels& pixels() const { return pixels_; }
  // Null when the letter is not one of the baked codepoints or the face lacks it.
  const Glyph* find(char32_t codepoint, bool bold) const;
  bool hasBold() const { return bold_.face != nullptr; }
  // Line metrics of the regular face at this size, in pixels: above and below the baseline
  // (descent negative) and the gap between lines.
  float ascent() const { return ascent_; }
  float descent() const { return descent_; }
  float lineGap() const { return lineGap_; }
  // The areas baked since the last call, padding included, which a texture made from the
  // pixels lacks; none when nothing was baked.
  std::vector<AtlasArea> takeBakedAreas() const;

 private:
  struct Face {
    const FontFace* face = nullptr;
    // Every letter asked for; none for one that cannot be baked.
    std::map<char32_t, std::optional<Glyph>> letters;
  };
  struct Packing;

  std::optional<Glyph> bakeLetter(const FontFace& face, char32_t codepoint) const;

  float pixelSize_ = 0.0f;
  int width_ = 0;
  int height_ = 0;
  // Baking on first use is a cache of letters the atlas always has room for: a const atlas
  // still bakes what it is asked for.
  mutable AtlasPixels pixels_;
  mutable Face regular_;
  mutable Face bold_;
  mutable std::unique_ptr<Packing> packing_;
  mutable std::vector<AtlasArea> baked_;
  mutable bool toldFull_ = false;
  float ascent_ = 0.0f;
  float descent_ = 0.0f;
  float lineGap_ = 0.0f;
};

}  // namespace bd::render
