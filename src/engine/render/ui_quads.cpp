/*
 * Turns sprites and letters into one list of vertices in drawing order, with segments beside it
 * saying which range needs which glyph atlas bound. A sprite is cut into one or nine slices, each
 * slice into its known pieces, and each rectangle ends as two triangles in quad(); turned sprites
 * and letters work out their own corners and go to quad() directly. The segments index into the
 * vertices, so both grow and are cleared together. useGlyphs() has to come before quad(), which
 * counts its vertices into the last segment. No GL call is made here: sourceOfQuad() lets the
 * renderer read back which shader a quad wants.
 */
#include "engine/render/ui_quads.h"

#include <algorithm>
#include <cmath>

namespace bd::render {

namespace {

// Pi over 180: 90 degrees come out as about 1.5708.
constexpr float kRadiansPerDegree = 0.0174532925f;

glm::vec4 toVec4(ui::Colour c) {
  return {c.r, c.g, c.b, c.a};
}

// Packs a fill into the two floats a vertex carries. The amount is held to 0..1, so 1.3 becomes 1;
// with no fill the amount is ignored and the picture counts as full.
Vec2 fillOf(Fill fill) {
  switch (fill.method) {
    case ui::FillMethod::Horizontal:
      return {1.0f, std::clamp(fill.amount, 0.0f, 1.0f)};
    case ui::FillMethod::Radial:
      return {2.0f, std::clamp(fill.amount, 0.0f, 1.0f)};
    case ui::FillMethod::None:
      break;
  }
  return {0.0f, 1.0f};
}

// Floats because they travel in the vertex. They sit at least a whole step from each other and
// from the 1 that glyph() passes, so sourceOfQuad() can tell them apart by comparing at the
// halves.
constexpr float kSpriteSource = 0.0f;
constexpr float kGreyedSpriteSource = 2.0f;
constexpr float kFlatSource = 3.0f;

float sourceOf(Tone tone) {
  return tone == Tone::Greyed ? kGreyedSpriteSource : kSpriteSource;
}

// The value at `at` of a line running from `from` at `first` to `to` at `last`, exactly `to` at
// the end, so that neighbouring pieces and slices meet without a gap.
float along(float from, float to, int at, int first, int last) {
  // From 10 to 20 over 0..4, position 1 gives 12.5. The early return also covers a range of no
  // length asked for at its own end, where the division below would be by zero.
  if (at == last) {
    return to;
  }
  return from + (to - from) * (static_cast<float>(at - first) / static_cast<float>(last - first));
}

}  // namespace

// Takes `share` off both sizes and keeps the centre: 0.1 turns 100 by 50 into 90 by 45, and 1
// leaves only the centre point.
ui::Rect shrunk(const ui::Rect& rect, float share) {
  const Vec2 centre = rect.centre();
  const Vec2 half = (rect.max - rect.min) * 0.5f * (1.0f - share);
  return {centre - half, centre + half};
}

void UiQuads::clear() {
  vertices_.clear();
  segments_.clear();
}

// Makes sure the last segment can draw what comes next; null means the caller reads no letters,
// and so never closes a segment. A sprite, a letter from atlas A, a sprite and a letter from atlas
// B give two segments: 18 vertices with A, then 6 with B.
void UiQuads::useGlyphs(const GlyphAtlas* atlas) {
  if (segments_.empty()) {
    segments_.push_back({atlas, vertices_.size(), 0});
    return;
  }
  UiSegment& last = segments_.back();
  if (last.glyphs == nullptr) {
    last.glyphs = atlas;  // sprites so far draw the same with any glyph atlas bound
  } else if (atlas != nullptr && last.glyphs != atlas) {
    segments_.push_back({atlas, vertices_.size(), 0});
  }
}

void UiQuads::quad(const Corner (&corners)[4], glm::vec4 colour, Vec2 fill, float source) {
  // Two triangles: 0 1 2 and 0 2 3, corners going round.
  for (int index : {0, 1, 2, 0, 2, 3}) {
    const Corner& c = corners[index];
    vertices_.push_back({c.position, c.uv, colour, c.local, fill, source});
  }
  // Without a segment there would be nothing to count into. It starts at vertex 0, and the six
  // vertices just added are counted below.
  if (segments_.empty()) {
    segments_.push_back({nullptr, 0, 0});
  }
  // Keeps the counts adding up to the number of vertices, so that the segments cover the list with
  // no gap.
  segments_.back().count += 6;
}

void UiQuads::stretched(Vec2 uvMin, Vec2 uvMax, const ui::Rect& part, const ui::Rect& whole,
                        glm::vec4 colour, Vec2 fill, float source) {
  // An empty or inside-out part adds no vertices and touches no segment.
  if (part.max.x <= part.min.x || part.max.y <= part.min.y) {
    return;
  }
  // The lower bound keeps the division in `local` away from zero when the whole rectangle has no
  // width or height.
  const Vec2 size = glm::max(whole.max - whole.min, Vec2(1e-6f));
  // Measured across the whole sprite, not this part, so a fill's cut runs through all slices as
  // one: the right half of a sprite gets local x from 0.5 to 1.
  auto local = [&](Vec2 p) { return (p - whole.min) / size; };
  // uvMin is the top left of the picture, and the screen's y grows upwards.
  const Corner corners[4] = {
      {part.min, {uvMin.x, uvMax.y}, local(part.min)},
      {{part.max.x, part.min.y}, {uvMax.x, uvMax.y}, local({part.max.x, part.min.y})},
      {part.max, {uvMax.x, uvMin.y}, local(part.max)},
      {{part.min.x, part.max.y}, {uvMin.x, uvMin.y}, local({part.min.x, part.max.y})},
  };
  // Before quad(), so that the six vertices land in a segment that exists.
  useGlyphs(nullptr);
  quad(corners, colour, fill, source);
}

// Maps each piece from the sprite's pixels to the screen by its place within the slice. For a
// slice of pixels 16 to 48 lying on screen x 100 to 200, a piece at pixel 24, 8 wide, covers 125
// to 150. Piece areas are in the same pixel coordinates as the slice's `texels`, counted from the
// sprite's own top left.
void UiQuads::slice(const Slice& on, const std::vector<SpritePiece>* pieces, const ui::Rect& whole,
                    glm::vec4 colour, Vec2 fill, Tone tone, std::vector<ui::Rect>& flat,
                    std::vector<glm::vec4>& flatColours) {
  if (pieces == nullptr) {
    stretched(on.uvMin, on.uvMax, on.part, whole, colour, fill, sourceOf(tone));
    return;
  }
  const AtlasArea& t = on.texels;
  const int right = t.x + t.width;
  const int bottom = t.y + t.height;
  // A fill's cut and the greys need the atlas's shaders, flat pieces or not.
  const bool flatAllowed = fill.x < 0.5f && tone == Tone::AsPainted;
  for (const SpritePiece& piece : *pieces) {
    const AtlasArea& a = piece.area;
    const int x0 = a.x;
    const int x1 = a.x + a.width;
    const int y0 = a.y;
    const int y1 = a.y + a.height;
    // Pixel rows run down the sprite while the screen's y runs up.
    const ui::Rect part{{along(on.part.min.x, on.part.max.x, x0, t.x, right),
                         along(on.part.max.y, on.part.min.y, y1, t.y, bottom)},
                        {along(on.part.min.x, on.part.max.x, x1, t.x, right),
                         along(on.part.max.y, on.part.min.y, y0, t.y, bottom)}};
    if (piece.flat && flatAllowed) {
      // The rectangle and its colour share an index in two vectors, so they must be pushed
      // together; flatPieces() reads them in step.
      flat.push_back(part);
      flatColours.push_back(piece.colour * colour);
      continue;
    }
    // The same shares as on the screen, but without the swap of top and bottom, since the atlas's
    // v grows downwards like the pixel rows.
    const Vec2 uvMin{along(on.uvMin.x, on.uvMax.x, x0, t.x, right),
                     along(on.uvMin.y, on.uvMax.y, y0, t.y, bottom)};
    const Vec2 uvMax{along(on.uvMin.x, on.uvMax.x, x1, t.x, right),
                     along(on.uvMin.y, on.uvMax.y, y1, t.y, bottom)};
    stretched(uvMin, uvMax, part, whole, colour, fill, sourceOf(tone));
  }
}

// The atlas coordinates are left at zero because this source shows the colour alone. The colours
// already include the sprite's tint.
void UiQuads::flatPieces(const std::vector<ui::Rect>& flat, const std::vector<glm::vec4>& colours,
                         const ui::Rect& whole, Vec2 fill) {
  for (size_t i = 0; i < flat.size(); ++i) {
    stretched({}, {}, flat[i], whole, colours[i], fill, kFlatSource);
  }
}

void UiQuads::sprite(const AtlasSprite& sprite, const ui::Rect& rect, ui::Colour colour, Fill fill,
                     Tone tone) {
  const glm::vec4 tint = toVec4(colour);
  const Vec2 fillValue = fillOf(fill);
  const Vec2 size = rect.max - rect.min;
  const int width = static_cast<int>(sprite.size.x);
  const int height = static_cast<int>(sprite.size.y);
  // Without a border the whole sprite is a single slice. Its pieces are used only when exactly one
  // list is kept; otherwise null makes slice() draw the full rectangle.
  if (sprite.border <= 0.0f) {
    const std::vector<SpritePiece>* pieces =
        sprite.slices.size() == 1 ? &sprite.slices[0] : nullptr;
    std::vector<ui::Rect> flat;
    std::vector<glm::vec4> flatColours;
    slice({{0, 0, width, height}, rect, sprite.uvTopLeft, sprite.uvBottomRight}, pieces, rect, tint,
          fillValue, tone, flat, flatColours);
    flatPieces(flat, flatColours, rect, fillValue);
    return;
  }
  // The corners keep their pixels; the edges stretch one way and the middle both ways. A
  // rectangle smaller than two borders shrinks them evenly.
  const float border = std::min({sprite.border, size.x * 0.5f, size.y * 0.5f});
  // With a border of 16 on a rectangle 20 wide and 100 high, `border` is 10: the side columns take
  // 10 pixels each and the middle one has no width.
  const float xs[4] = {rect.min.x, rect.min.x + border, rect.max.x - border, rect.max.x};
  const float ys[4] = {rect.min.y, rect.min.y + border, rect.max.y - border, rect.max.y};
  // Taken from the sprite's full border, not the shrunken one, so a squeezed corner still shows
  // its whole picture. A border of 16 on a sprite 64 wide spanning 0.5 of the atlas gives 0.125.
  const Vec2 uvBorder = sprite.border * (sprite.uvBottomRight - sprite.uvTopLeft) / sprite.size;
  const float us[4] = {sprite.uvTopLeft.x, sprite.uvTopLeft.x + uvBorder.x,
                       sprite.uvBottomRight.x - uvBorder.x, sprite.uvBottomRight.x};
  // Screen rows go up while picture rows go down.
  const float vs[4] = {sprite.uvBottomRight.y, sprite.uvBottomRight.y - uvBorder.y,
                       sprite.uvTopLeft.y + uvBorder.y, sprite.uvTopLeft.y};
  const auto b = static_cast<int>(sprite.border);
  const int texelXs[4] = {0, b, width - b, width};
  const int texelYs[4] = {height, height - b, b, 0};  // from the screen's bottom up
  std::vector<ui::Rect> flat;
  std::vector<glm::vec4> flatColours;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const ui::Rect part{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}};
      // The middle row or column vanishes when the rectangle is no larger than its two borders.
      if (part.max.x <= part.min.x || part.max.y <= part.min.y) {
        continue;
      }
      // texelYs runs downwards as `row` rises, so the entry for row + 1 is the slice's top pixel
      // row. At height 64 and border 16, row 0 gets y 48 and height 16.
      const AtlasArea texels{texelXs[column], texelYs[row + 1],
                             texelXs[column + 1] - texelXs[column],
                             texelYs[row] - texelYs[row + 1]};
      // Slices are kept from the top row of the picture down.
      const size_t kept = static_cast<size_t>((2 - row) * 3 + column);
      // The lowest screen row comes last in the kept order: row 0, column 1 takes list 7. With any
      // count but nine the slice is drawn whole.
      const std::vector<SpritePiece>* pieces =
          sprite.slices.size() == 9 ? &sprite.slices[kept] : nullptr;
      slice({texels, part, {us[column], vs[row + 1]}, {us[column + 1], vs[row]}}, pieces, rect,
            tint, fillValue, tone, flat, flatColours);
    }
  }
  // Once for all the slices, so that the flat pieces of the whole sprite lie side by side in the
  // vertex list.
  flatPieces(flat, flatColours, rect, fillValue);
}

namespace {

// The smallest rectangle holding every piece; none when there are none.
bool boundsOf(const std::vector<SpritePiece>& pieces, AtlasArea& bounds) {
  if (pieces.empty()) {
    return false;
  }
  // The far edges may start at the near ones because the loop visits the first piece too. Pieces
  // at (4, 4) sized 8 by 8 and at (20, 10) sized 4 by 4 give (4, 4) sized 20 by 10.
  int x0 = pieces.front().area.x;
  int y0 = pieces.front().area.y;
  int x1 = x0;
  int y1 = y0;
  for (const SpritePiece& piece : pieces) {
    x0 = std::min(x0, piece.area.x);
    y0 = std::min(y0, piece.area.y);
    x1 = std::max(x1, piece.area.x + piece.area.width);
    y1 = std::max(y1, piece.area.y + piece.area.height);
  }
  bounds = {x0, y0, x1 - x0, y1 - y0};
  return true;
}

}  // namespace

void UiQuads::turnedSprite(const AtlasSprite& sprite, const ui::Rect& rect, ui::Colour colour,
                           float degreesClockwise, Tone tone) {
  // Negative because the screen's y grows upwards, where a positive angle turns anticlockwise. At
  // 90 degrees a point right of the centre moves to below it.
  const float turn = -degreesClockwise * kRadiansPerDegree;
  const float c = std::cos(turn);
  const float s = std::sin(turn);
  const Vec2 centre = rect.centre();
  auto turned = [&](Vec2 p) {
    const Vec2 d = p - centre;
    return centre + Vec2(d.x * c - d.y * s, d.x * s + d.y * c);
  };
  // Turned, the sprite is drawn as one quad round what shows of it: pieces would meet along
  // turned edges, where rounding could leave a pixel between them or under both.
  ui::Rect shown = rect;
  Vec2 uvMin = sprite.uvTopLeft;
  Vec2 uvMax = sprite.uvBottomRight;
  // Only a single list describes the whole picture. In other cases the full rectangle is drawn,
  // and a border is stretched with the rest.
  if (sprite.slices.size() == 1) {
    AtlasArea b;
    // A list that is known but empty means nothing of the sprite shows, so no quad is added.
    if (!boundsOf(sprite.slices[0], b)) {
      return;
    }
    const int w = static_cast<int>(sprite.size.x);
    const int h = static_cast<int>(sprite.size.y);
    shown = {{along(rect.min.x, rect.max.x, b.x, 0, w),
              along(rect.max.y, rect.min.y, b.y + b.height, 0, h)},
             {along(rect.min.x, rect.max.x, b.x + b.width, 0, w),
              along(rect.max.y, rect.min.y, b.y, 0, h)}};
    uvMin = {along(sprite.uvTopLeft.x, sprite.uvBottomRight.x, b.x, 0, w),
             along(sprite.uvTopLeft.y, sprite.uvBottomRight.y, b.y, 0, h)};
    uvMax = {along(sprite.uvTopLeft.x, sprite.uvBottomRight.x, b.x + b.width, 0, w),
             along(sprite.uvTopLeft.y, sprite.uvBottomRight.y, b.y + b.height, 0, h)};
  }
  const Vec2 size = glm::max(rect.max - rect.min, Vec2(1e-6f));
  // Worked out from the corners before turning, so the values stay aligned with the picture rather
  // than with the screen.
  auto local = [&](Vec2 p) { return (p - rect.min) / size; };
  const Corner corners[4] = {
      {turned(shown.min), {uvMin.x, uvMax.y}, local(shown.min)},
      {turned({shown.max.x, shown.min.y}), {uvMax.x, uvMax.y}, local({shown.max.x, shown.min.y})},
      {turned(shown.max), {uvMax.x, uvMin.y}, local(shown.max)},
      {turned({shown.min.x, shown.max.y}), {uvMin.x, uvMin.y}, local({shown.min.x, shown.max.y})},
  };
  useGlyphs(nullptr);
  quad(corners, toVec4(colour), {0.0f, 1.0f}, sourceOf(tone));
}

// Draws one letter as a quad, its own colour multiplied by the tint. `local` simply spans the
// letter, as the fill is always whole.
void UiQuads::glyph(const PlacedGlyph& placed, ui::Colour tint) {
  const glm::vec4 colour = toVec4(placed.colour) * toVec4(tint);
  const Vec2 uvMin = placed.uvTopLeft;
  const Vec2 uvMax = placed.uvBottomRight;
  useGlyphs(placed.atlas);
  // A font without a bold cut gets its bold letters drawn twice, a pixel apart.
  const int copies = placed.thicken ? 2 : 1;
  for (int copy = 0; copy < copies; ++copy) {
    const Vec2 shift{static_cast<float>(copy), 0.0f};
    const ui::Rect q{placed.quad.min + shift, placed.quad.max + shift};
    const Corner corners[4] = {
        {q.min, {uvMin.x, uvMax.y}, {0, 0}},
        {{q.max.x, q.min.y}, {uvMax.x, uvMax.y}, {1, 0}},
        {q.max, {uvMax.x, uvMin.y}, {1, 1}},
        {{q.min.x, q.max.y}, {uvMin.x, uvMin.y}, {0, 1}},
    };
    quad(corners, colour, {0.0f, 1.0f}, 1.0f);
  }
}

// One vertex is enough, since quad() gives all six the same source and fill. Greyed sprites, at 2,
// pass both tests and are sorted by their fill like painted ones; flat pieces are caught before
// the fill is looked at.
UiSource sourceOfQuad(const UiVertex& first) {
  if (first.source > 0.5f && first.source < 1.5f) {
    return UiSource::Glyphs;
  }
  if (first.source > 2.5f) {
    return UiSource::Flat;
  }
  return first.fill.x > 0.5f ? UiSource::FilledSprites : UiSource::Sprites;
}

}  // namespace bd::render
