/*
 * Does the arithmetic behind painted sprites. A shape's signed distance at a pixel's centre
 * becomes a share of coverage, and blend lays the colour over what is already there by that share,
 * so the order of painting decides what is on top. Colours stay in float until bytes rounds them
 * once at the end.
 */
#include "engine/render/sprite_paint.h"

#include <algorithm>
#include <cmath>

namespace bd::render {

Rgba mix(Rgba from, Rgba to, float t) {
  const float s = std::clamp(t, 0.0f, 1.0f);
  return {from.r + (to.r - from.r) * s, from.g + (to.g - from.g) * s, from.b + (to.b - from.b) * s,
          from.a + (to.a - from.a) * s};
}

// Replaces the alpha; it does not scale the one the colour had.
Rgba withAlpha(Rgba c, float alpha) {
  c.a = alpha;
  return c;
}

PixelCanvas::PixelCanvas(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      rgba_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0.0f) {}

void PixelCanvas::blend(int x, int y, Rgba colour, float coverage) {
  const float a = std::clamp(colour.a * coverage, 0.0f, 1.0f);
  // Leaving at zero alpha also protects the divisions below, as outA is never less than a.
  if (a <= 0.0f || x < 0 || y < 0 || x >= width_ || y >= height_) {
    return;
  }
  // Flips y, since storage begins with the top row: at height 64, y 0 lands in row 63.
  const size_t row = static_cast<size_t>(height_ - 1 - y);
  float* px = &rgba_[(row * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
  // "Over" with straight alpha.
  const float outA = a + px[3] * (1.0f - a);
  const float keep = px[3] * (1.0f - a);
  px[0] = (colour.r * a + px[0] * keep) / outA;
  px[1] = (colour.g * a + px[1] * keep) / outA;
  px[2] = (colour.b * a + px[2] * keep) / outA;
  px[3] = outA;
}

std::vector<uint8_t> PixelCanvas::bytes() const {
  std::vector<uint8_t> out(rgba_.size());
  std::transform(rgba_.begin(), rgba_.end(), out.begin(), [](float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
  });
  return out;
}

float roundedBoxDistance(Vec2 p, Vec2 centre, Vec2 halfSize, float radius) {
  // Capping the radius at the shorter half side turns an oversized one into a pill shape.
  const float r = std::min({radius, halfSize.x, halfSize.y});
  const Vec2 q = glm::abs(p - centre) - halfSize + Vec2(r);
  // The first term counts outside the inner box and the second inside it; one of them is always
  // zero.
  return glm::length(glm::max(q, Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

float circleDistance(Vec2 p, Vec2 centre, float radius) {
  return glm::length(p - centre) - radius;
}

float segmentDistance(Vec2 p, Vec2 a, Vec2 b, float halfWidth) {
  const Vec2 ab = b - a;
  // When both ends coincide the segment becomes a disc around a, without dividing by zero.
  const float along = glm::dot(ab, ab) > 0.0f ? glm::dot(p - a, ab) / glm::dot(ab, ab) : 0.0f;
  return glm::length(p - a - ab * std::clamp(along, 0.0f, 1.0f)) - halfWidth;
}

float triangleDistance(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  const float edges = std::min({segmentDistance(p, a, b, 0.0f), segmentDistance(p, b, c, 0.0f),
                                segmentDistance(p, c, a, 0.0f)});
  auto side = [](Vec2 p0, Vec2 p1, Vec2 q) {
    return (p1.x - p0.x) * (q.y - p0.y) - (p1.y - p0.y) * (q.x - p0.x);
  };
  const float s1 = side(a, b, p);
  const float s2 = side(b, c, p);
  const float s3 = side(c, a, p);
  // Accepting all signs either way lets the corners come in either winding.
  const bool inside = (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
  return inside ? -edges : edges;
}

float coverageOf(float distance) {
  // Distance 0 gives half coverage, -0.5 gives full and 0.5 gives none.
  return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

}  // namespace bd::render
