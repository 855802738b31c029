#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/math/math.h"

namespace bd::render {

// A straight (not premultiplied) colour, 0..1 a channel.
struct Rgba {
  float r = 1, g = 1, b = 1, a = 1;
};

// The small functions here are inline: painters call them for every pixel of every layer.
inline Rgba mix(Rgba from, Rgba to, float t) {
  const float s = std::clamp(t, 0.0f, 1.0f);
  return {from.r + (to.r - from.r) * s, from.g + (to.g - from.g) * s, from.b + (to.b - from.b) * s,
          from.a + (to.a - from.a) * s};
}

inline Rgba withAlpha(Rgba c, float alpha) {
  c.a = alpha;
  return c;
}

// Pixels being painted, RGBA with 8 bits a channel, the top row first. Shapes are given in
// pixel coordinates with the origin at the bottom left and y up, as the screen has them.
class PixelCanvas {
 public:
  PixelCanvas(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  Vec2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

  // Lays `colour` over the pixel (x, y from the bottom left) with the given share of coverage.
  void blend(int x, int y, Rgba colour, float coverage) {
    const float a = std::clamp(colour.a * coverage, 0.0f, 1.0f);
    if (a <= 0.0f || x < 0 || y < 0 || x >= width_ || y >= height_) {
      return;
    }
    const size_t row = static_cast<size_t>(height_ - 1 - y);
    float* px = &rgba_[(row * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
    if (a >= 1.0f) {  // what "over" comes to when nothing shows through, without its divisions
      px[0] = colour.r;
      px[1] = colour.g;
      px[2] = colour.b;
      px[3] = 1.0f;
      return;
    }
    // "Over" with straight alpha.
    const float outA = a + px[3] * (1.0f - a);
    const float keep = px[3] * (1.0f - a);
    px[0] = (colour.r * a + px[0] * keep) / outA;
    px[1] = (colour.g * a + px[1] * keep) / outA;
    px[2] = (colour.b * a + px[2] * keep) / outA;
    px[3] = outA;
  }
  // Every pixel from the shade function of its centre: fn(point) -> Rgba plus coverage.
  template <class Shade>
  void paint(Shade shade) {
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        const Vec2 centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
        float coverage = 0.0f;
        const Rgba colour = shade(centre, coverage);
        blend(x, y, colour, coverage);
      }
    }
  }
  // The finished pixels, top row first.
  std::vector<uint8_t> bytes() const;

 private:
  int width_;
  int height_;
  std::vector<float> rgba_;  // painted in float, so that layers blend without banding
};

// Signed distances (negative inside), in pixels.
inline float roundedBoxDistance(Vec2 p, Vec2 centre, Vec2 halfSize, float radius) {
  const float r = std::min({radius, halfSize.x, halfSize.y});
  const Vec2 q = glm::abs(p - centre) - halfSize + Vec2(r);
  return glm::length(glm::max(q, Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

inline float circleDistance(Vec2 p, Vec2 centre, float radius) {
  return glm::length(p - centre) - radius;
}

inline float segmentDistance(Vec2 p, Vec2 a, Vec2 b, float halfWidth) {
  const Vec2 ab = b - a;
  const float along = glm::dot(ab, ab) > 0.0f ? glm::dot(p - a, ab) / glm::dot(ab, ab) : 0.0f;
  return glm::length(p - a - ab * std::clamp(along, 0.0f, 1.0f)) - halfWidth;
}

float triangleDistance(Vec2 p, Vec2 a, Vec2 b, Vec2 c);

// How much of a pixel a shape covers, from its signed distance: a one-pixel soft edge.
inline float coverageOf(float distance) {
  return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

// Fills a shape given by its distance function with one colour.
template <class Distance>
void fillShape(PixelCanvas& canvas, Rgba colour, Distance distance) {
  canvas.paint([&](Vec2 p, float& coverage) {
    coverage = coverageOf(distance(p));
    return colour;
  });
}

// A shape whose colour varies across it, such as a gradient: colourAt(point) -> Rgba.
template <class Distance, class ColourAt>
void fillShaded(PixelCanvas& canvas, Distance distance, ColourAt colourAt) {
  canvas.paint([&](Vec2 p, float& coverage) {
    coverage = coverageOf(distance(p));
    return colourAt(p);
  });
}

inline float shorterSide(const PixelCanvas& canvas) {
  return std::min(canvas.size().x, canvas.size().y);
}

}  // namespace bd::render
