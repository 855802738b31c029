#include "engine/nav/path_progress.h"

#include <algorithm>
#include <limits>

namespace bd::nav {
namespace {

Vec2 acrossGround(Vec3 v) {
  return {v.x, v.z};
}

float distanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  const float lengthSquared = glm::dot(along, along);
  const float t = lengthSquared > 0.0f
                      ? glm::clamp(glm::dot(point - from, along) / lengthSquared, 0.0f, 1.0f)
                      : 0.0f;
  return glm::distance(point, from + along * t);
}

}  // namespace

void PathProgress::follow(std::span<const Vec3> corners) {
  corners_.assign(corners.begin(), corners.end());
  toEnd_.assign(corners_.size(), 0.0f);
  for (size_t i = corners_.size(); i-- > 1;) {
    toEnd_[i - 1] = toEnd_[i] + glm::distance(corners_[i - 1], corners_[i]);
  }
  leg_ = 0;
}

float PathProgress::fromLeg(size_t leg, Vec3 position) const {
  const size_t last = corners_.size() - 1;
  return distanceToSegment(acrossGround(position), acrossGround(corners_[std::min(leg, last)]),
                           acrossGround(corners_[std::min(leg + 1, last)]));
}

void PathProgress::moveOn(Vec3 position) {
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
