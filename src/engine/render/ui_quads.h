#pragma once

#include <vector>

#include "engine/render/font_layout.h"
#include "engine/render/sprite_atlas.h"
#include "engine/ui/widget.h"
#include "engine/ui/widgets.h"

namespace bd::render {

// What a stretch of the interface's triangles reads its pixels from, and so which of the
// interface's shaders draws it: only sprites cut by a fill pay for the cut at every pixel.
enum class UiSource { Sprites, FilledSprites, Glyphs, Flat };

// One corner of an interface triangle, as the interface shader reads it.
struct UiVertex {
  Vec2 position{0.0f};  // pixels from the bottom left
  Vec2 uv{0.0f};
  glm::vec4 colour{1.0f};
  Vec2 local{0.0f};     // 0..1 across the picture being filled, from its bottom left
  Vec2 fill{0.0f};      // fill method (0 whole, 1 horizontal, 2 radial) and amount
  float source = 0.0f;  // 0: the sprite atlas; 1: a glyph atlas (alpha only); 2: the sprite
                        // atlas in greys; 3: the colour alone
};

// A stretch of vertices drawn with one glyph atlas bound (null: sprites only so far).
struct UiSegment {
  const GlyphAtlas* glyphs = nullptr;
  size_t first = 0;
  size_t count = 0;
};

struct Fill {
  ui::FillMethod method = ui::FillMethod::None;
  float amount = 1.0f;
};

// How a sprite's own colours show: as painted, or turned to greys of the same lightness.
enum class Tone { AsPainted, Greyed };

// The triangles of one interface frame, in drawing order.
class UiQuads {
 public:
  void clear();
  // A sprite over a rectangle: nine-sliced when it has a border, else stretched.
  void sprite(const AtlasSprite& sprite, const ui::Rect& rect, ui::Colour colour, Fill fill = {},
              Tone tone = Tone::AsPainted);
  // A sprite stretched over a rectangle turned about its centre, clockwise in degrees.
  void turnedSprite(const AtlasSprite& sprite, const ui::Rect& rect, ui::Colour colour,
                    float degreesClockwise, Tone tone = Tone::AsPainted);
  void glyph(const PlacedGlyph& placed, ui::Colour tint);

  const std::vector<UiVertex>& vertices() const { return vertices_; }
  const std::vector<UiSegment>& segments() const { return segments_; }

 private:
  struct Corner {
    Vec2 position;
    Vec2 uv;
    Vec2 local;
  };
  void quad(const Corner (&corners)[4], glm::vec4 colour, Vec2 fill, float source);
  void useGlyphs(const GlyphAtlas* atlas);
  void stretched(Vec2 uvMin, Vec2 uvMax, const ui::Rect& part, const ui::Rect& whole,
                 glm::vec4 colour, Vec2 fill, float source);
  // How one rectangle of a sprite's pixels lies on the screen: which pixels, where, and the
  // atlas's coordinates at its top left and bottom right.
  struct Slice {
    AtlasArea texels;
    ui::Rect part;
    Vec2 uvMin;
    Vec2 uvMax;
  };
  // The pieces of a slice worth drawing; the whole slice when they are not known. Flat pieces
  // wait in `flat` to be drawn after the sprite's others: pieces never overlap, and so the
  // interface switches shaders once a sprite rather than once a piece.
  void slice(const Slice& slice, const std::vector<SpritePiece>* pieces, const ui::Rect& whole,
             glm::vec4 colour, Vec2 fill, Tone tone, std::vector<ui::Rect>& flat,
             std::vector<glm::vec4>& flatColours);
  void flatPieces(const std::vector<ui::Rect>& flat, const std::vector<glm::vec4>& colours,
                  const ui::Rect& whole, Vec2 fill);

  std::vector<UiVertex> vertices_;
  std::vector<UiSegment> segments_;
};

// The shader that draws the quad whose first corner is `first`.
UiSource sourceOfQuad(const UiVertex& first);

ui::Rect shrunk(const ui::Rect& rect, float share);

}  // namespace bd::render
