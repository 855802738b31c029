#include "engine/render/sprite_paint.h"

#include <algorithm>
#include <cmath>

namespace bd::render {

PixelCanvas::PixelCanvas(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      rgba_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0.0f) {}

std::vector<uint8_t> PixelCanvas::bytes() const {
  std::vector<uint8_t> out(rgba_.size());
  // Rounds half away from zero, as lround does, without its call for every channel: the sum in
  // double is exact, so truncating it is the same rounding. Not a number comes out as 0.
  std::transform(rgba_.begin(), rgba_.end(), out.begin(), [](float v) {
    const float scaled = std::min(std::max(0.0f, v), 1.0f) * 255.0f;
    return static_cast<uint8_t>(static_cast<int>(static_cast<double>(scaled) + 0.5));
  });
  return out;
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

}  // namespace bd::render
