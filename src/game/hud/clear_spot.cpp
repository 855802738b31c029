#include "game/hud/clear_spot.h"

#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

namespace bd::game {

namespace {

// How far a box's centre may sit inside a taken rectangle's reach and still count as clear:
// rounding, not overlap.
constexpr float kTouching = 0.01f;

float clampOrCentre(float value, float low, float high) {
  if (low > high) {
    return 0.5f * (low + high);
  }
  return std::fmin(std::fmax(value, low), high);
}

// A box centred at `at` overlaps `taken` when its centre lies inside `taken` grown by the box's
// half size on every side.
bool clearOf(Vec2 at, Vec2 half, const std::vector<ui::Rect>& taken) {
  for (const ui::Rect& r : taken) {
    if (at.x > r.min.x - half.x + kTouching && at.x < r.max.x + half.x - kTouching &&
        at.y > r.min.y - half.y + kTouching && at.y < r.max.y + half.y - kTouching) {
      return false;
    }
  }
  return true;
}

// The nearest clear centre lies where the wanted one is, at an end of the range, or against an
// edge of a taken rectangle, along each axis; the values of one axis.
std::vector<float> stopsAlong(float wanted, float low, float high, float half,
                              const std::vector<ui::Rect>& taken, bool alongX) {
  std::vector<float> stops{clampOrCentre(wanted, low, high), clampOrCentre(low, low, high),
                           clampOrCentre(high, low, high)};
  for (const ui::Rect& r : taken) {
    for (const float edge :
         {alongX ? r.min.x - half : r.min.y - half, alongX ? r.max.x + half : r.max.y + half}) {
      if (edge >= low && edge <= high) {
        stops.push_back(edge);
      }
    }
  }
  return stops;
}

}  // namespace

Vec2 nearestClearSpot(Vec2 wanted, Vec2 half, const ui::Rect& centres,
                      const std::vector<ui::Rect>& taken) {
  const Vec2 kept{clampOrCentre(wanted.x, centres.min.x, centres.max.x),
                  clampOrCentre(wanted.y, centres.min.y, centres.max.y)};
  if (clearOf(kept, half, taken)) {
    return kept;
  }
  const std::vector<float> xs =
      stopsAlong(wanted.x, centres.min.x, centres.max.x, half.x, taken, true);
  const std::vector<float> ys =
      stopsAlong(wanted.y, centres.min.y, centres.max.y, half.y, taken, false);
  Vec2 best = kept;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (const float x : xs) {
    for (const float y : ys) {
      const float distance = glm::distance(Vec2(x, y), wanted);
      if (distance < bestDistance && clearOf({x, y}, half, taken)) {
        best = {x, y};
        bestDistance = distance;
      }
    }
  }
  return best;
}

}  // namespace bd::game
