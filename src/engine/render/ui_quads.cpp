#include "engine/render/ui_quads.h"

#include <algorithm>
#include <cmath>

namespace bd::render {

namespace {

constexpr float kRadiansPerDegree = 0.0174532925f;

glm::vec4 toVec4(ui::Colour c) {
  return {c.r, c.g, c.b, c.a};
}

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

constexpr float kSpriteSource = 0.0f;
constexpr float kGreyedSpriteSource = 2.0f;

float sourceOf(Tone tone) {
  return tone == Tone::Greyed ? kGreyedSpriteSource : kSpriteSource;
}

}  // namespace

ui::Rect shrunk(const ui::Rect& rect, float share) {
  const Vec2 centre = rect.centre();
  const Vec2 half = (rect.max - rect.min) * 0.5f * (1.0f - share);
  return {centre - half, centre + half};
}

void UiQuads::clear() {
  vertices_.clear();
  segments_.clear();
}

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
  if (segments_.empty()) {
    segments_.push_back({nullptr, 0, 0});
  }
  segments_.back().count += 6;
}

void UiQuads::stretched(Vec2 uvMin, Vec2 uvMax, const ui::Rect& part, const ui::Rect& whole,
                        glm::vec4 colour, Vec2 fill, float source) {
  if (part.max.x <= part.min.x || part.max.y <= part.min.y) {
    return;
  }
  const Vec2 size = glm::max(whole.max - whole.min, Vec2(1e-6f));
  auto local = [&](Vec2 p) { return (p - whole.min) / size; };
  // uvMin is the top left of the picture, and the screen's y grows upwards.
  const Corner corners[4] = {
      {part.min, {uvMin.x, uvMax.y}, local(part.min)},
      {{part.max.x, part.min.y}, {uvMax.x, uvMax.y}, local({part.max.x, part.min.y})},
      {part.max, {uvMax.x, uvMin.y}, local(part.max)},
      {{part.min.x, part.max.y}, {uvMin.x, uvMin.y}, local({part.min.x, part.max.y})},
  };
  useGlyphs(nullptr);
  quad(corners, colour, fill, source);
}

void UiQuads::sprite(const AtlasSprite& sprite, const ui::Rect& rect, ui::Colour colour, Fill fill,
                     Tone tone) {
  const glm::vec4 tint = toVec4(colour);
  const float source = sourceOf(tone);
  const Vec2 fillValue = fillOf(fill);
  const Vec2 size = rect.max - rect.min;
  if (sprite.border <= 0.0f) {
    stretched(sprite.uvTopLeft, sprite.uvBottomRight, rect, rect, tint, fillValue, source);
    return;
  }
  // The corners keep their pixels; the edges stretch one way and the middle both ways. A
  // rectangle smaller than two borders shrinks them evenly.
  const float border = std::min({sprite.border, size.x * 0.5f, size.y * 0.5f});
  const float xs[4] = {rect.min.x, rect.min.x + border, rect.max.x - border, rect.max.x};
  const float ys[4] = {rect.min.y, rect.min.y + border, rect.max.y - border, rect.max.y};
  const Vec2 uvBorder = sprite.border * (sprite.uvBottomRight - sprite.uvTopLeft) / sprite.size;
  const float us[4] = {sprite.uvTopLeft.x, sprite.uvTopLeft.x + uvBorder.x,
                       sprite.uvBottomRight.x - uvBorder.x, sprite.uvBottomRight.x};
  // Screen rows go up while picture rows go down.
  const float vs[4] = {sprite.uvBottomRight.y, sprite.uvBottomRight.y - uvBorder.y,
                       sprite.uvTopLeft.y + uvBorder.y, sprite.uvTopLeft.y};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const ui::Rect part{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}};
      stretched({us[column], vs[row + 1]}, {us[column + 1], vs[row]}, part, rect, tint, fillValue,
                source);
    }
  }
}

void UiQuads::turnedSprite(const AtlasSprite& sprite, const ui::Rect& rect, ui::Colour colour,
                           float degreesClockwise, Tone tone) {
  const float turn = -degreesClockwise * kRadiansPerDegree;
  const float c = std::cos(turn);
  const float s = std::sin(turn);
  const Vec2 centre = rect.centre();
  auto turned = [&](Vec2 p) {
    const Vec2 d = p - centre;
    return centre + Vec2(d.x * c - d.y * s, d.x * s + d.y * c);
  };
  const Vec2 uvMin = sprite.uvTopLeft;
  const Vec2 uvMax = sprite.uvBottomRight;
  const Corner corners[4] = {
      {turned(rect.min), {uvMin.x, uvMax.y}, {0, 0}},
      {turned({rect.max.x, rect.min.y}), {uvMax.x, uvMax.y}, {1, 0}},
      {turned(rect.max), {uvMax.x, uvMin.y}, {1, 1}},
      {turned({rect.min.x, rect.max.y}), {uvMin.x, uvMin.y}, {0, 1}},
  };
  useGlyphs(nullptr);
  quad(corners, toVec4(colour), {0.0f, 1.0f}, sourceOf(tone));
}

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

UiSource sourceOfQuad(const UiVertex& first) {
  if (first.source > 0.5f && first.source < 1.5f) {
    return UiSource::Glyphs;
  }
  return first.fill.x > 0.5f ? UiSource::FilledSprites : UiSource::Sprites;
}

}  // namespace bd::render
