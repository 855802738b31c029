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

Rgba mix(Rgba from, Rgba to, float t);
Rgba withAlpha(Rgba c, float alpha);

// Pixels being painted, RGBA with 8 bits a channel, the top row first. Shapes are given in
// pixel coordinates with the origin at the bottom left and y up, as the screen has them.
class PixelCanvas {
 public:
  PixelCanvas(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  Vec2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

  // Lays `colour` over the pixel (x, y from the bottom left) with the given share of coverage.
  void blend(int x, int y, Rgba colour, float coverage);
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
float roundedBoxDistance(Vec2 p, Vec2 centre, Vec2 halfSize, float radius);
float circleDistance(Vec2 p, Vec2 centre, float radius);
float segmentDistance(Vec2 p, Vec2 a, Vec2 b, float halfWidth);
float triangleDistance(Vec2 p, Vec2 a, Vec2 b, Vec2 c);
// How much of a pixel a shape covers, from its signed distance: a one-pixel soft edge.
float coverageOf(float distance);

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
