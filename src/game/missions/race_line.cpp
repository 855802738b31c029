/*
 * Flattens the corners to ground points once, storing for each its running distance and its turn.
 * Queries then read these parallel arrays: along() turns a position into a distance, and
 * turnBetween() sums turns over a span of such distances.
 */
#include "game/missions/race_line.h"

#include <algorithm>
#include <cmath>

#include "engine/math/segment.h"

namespace bd::game {
namespace {

using math::acrossGround;
using math::shareAlongSegment;

float turnAt(Vec2 before, Vec2 corner, Vec2 after) {
  const Vec2 in = corner - before;
  const Vec2 out = after - corner;
  if (glm::dot(in, in) <= 0.0f || glm::dot(out, out) <= 0.0f) {
    return 0.0f;
  }
  // For (0,0), (10,0), (10,10) the cross is 100 and the dot 0, giving a quarter turn, about 1.57.
  const float cross = in.x * out.y - in.y * out.x;
  return std::abs(std::atan2(cross, glm::dot(in, out)));
}

}  // namespace

RaceLine::RaceLine(std::span<const Vec3> corners) {
  for (const Vec3& corner : corners) {
    const Vec2 point = acrossGround(corner);
    // A corner on top of the last one adds nothing and has no direction to turn from.
    if (!corners_.empty() && point == corners_.back()) {
      continue;
    }
    at_.push_back(corners_.empty() ? 0.0f : at_.back() + glm::distance(corners_.back(), point));
    corners_.push_back(point);
  }
  turn_.assign(corners_.size(), 0.0f);
  for (size_t i = 1; i + 1 < corners_.size(); ++i) {
    turn_[i] = turnAt(corners_[i - 1], corners_[i], corners_[i + 1]);
  }
}

float RaceLine::distanceToLeg(size_t leg, Vec2 point) const {
  const Vec2 from = corners_[leg];
  const Vec2 to = corners_[leg + 1];
  return glm::distance(point, from + (to - from) * shareAlongSegment(point, from, to));
}

float RaceLine::along(Vec3 position, size_t& leg) const {
  if (empty()) {
    return 0.0f;
  }
  const Vec2 point = acrossGround(position);
  // The early return above keeps this subtraction from wrapping below zero.
  leg = std::min(leg, corners_.size() - 2);
  // A tie moves on, as when the shared corner is nearest on both legs; the first farther leg stops
  // the search.
  while (leg + 2 < corners_.size() && distanceToLeg(leg + 1, point) <= distanceToLeg(leg, point)) {
    ++leg;
  }
  const float share = shareAlongSegment(point, corners_[leg], corners_[leg + 1]);
  return at_[leg] + share * (at_[leg + 1] - at_[leg]);
}

float RaceLine::turnBetween(float from, float to) const {
  const auto first = std::lower_bound(at_.begin(), at_.end(), from);
  const auto last = std::upper_bound(at_.begin(), at_.end(), to);
  float turned = 0.0f;
  // Corners exactly at either bound count; with `from` beyond `to`, `first` is not before `last`
  // and the sum stays 0.
  for (auto it = first; it < last; ++it) {
    turned += turn_[static_cast<size_t>(it - at_.begin())];
  }
  return turned;
}

}  // namespace bd::game
