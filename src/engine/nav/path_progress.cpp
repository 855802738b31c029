/*
 * Keeps a walker's current leg and the summed lengths ahead of it. Each query first moves the leg
 * forwards, then measures: nearness across the ground, length left in all three dimensions.
 */
#include "engine/nav/path_progress.h"

#include <algorithm>
#include <limits>

#include "engine/math/segment.h"

namespace bd::nav {
namespace {

using math::acrossGround;

float distanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  return glm::distance(point, from + (to - from) * math::shareAlongSegment(point, from, to));
}

}  // namespace

void PathProgress::follow(std::span<const Vec3> corners) {
  corners_.assign(corners.begin(), corners.end());
  toEnd_.assign(corners_.size(), 0.0f);
  // Sums backwards from the last corner, which stays 0: legs of 3 and 4 give 7, 4, 0.
  for (size_t i = corners_.size(); i-- > 1;) {
    toEnd_[i - 1] = toEnd_[i] + glm::distance(corners_[i - 1], corners_[i]);
  }
  leg_ = 0;
}

// Callers rule out an empty path first, as size() - 1 would wrap; a lone corner serves as both
// ends.
float PathProgress::fromLeg(size_t leg, Vec3 position) const {
  const size_t last = corners_.size() - 1;
  return distanceToSegment(acrossGround(position), acrossGround(corners_[std::min(leg, last)]),
                           acrossGround(corners_[std::min(leg + 1, last)]));
}

void PathProgress::moveOn(Vec3 position) {
  // A tie moves on, so a walker at the shared corner is already on the next leg.
  while (leg_ + 2 < corners_.size() && fromLeg(leg_ + 1, position) <= fromLeg(leg_, position)) {
    ++leg_;
  }
}

float PathProgress::offBy(Vec3 position) {
  if (corners_.empty()) {
    return std::numeric_limits<float>::infinity();
  }
  moveOn(position);
  return fromLeg(leg_, position);
}

float PathProgress::remainingFrom(Vec3 position) {
  if (corners_.empty()) {
    return std::numeric_limits<float>::infinity();
  }
  moveOn(position);
  const size_t next = std::min(leg_ + 1, corners_.size() - 1);
  return glm::distance(position, corners_[next]) + toEnd_[next];
}

}  // namespace bd::nav
