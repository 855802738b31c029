#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/math/types.h"

namespace bd::nav {

// How much of a path of corners is left as its walker goes along it. The walker is on the leg it
// is nearest to, looking only forwards from the leg it was on, so that a path that doubles back
// close to itself is not cut short.
class PathProgress {
 public:
  // The corners from start to end; none when there is no way.
  void follow(std::span<const Vec3> corners);
  bool hasWay() const { return !corners_.empty(); }
  // Across the ground from the leg it is on; where it is may move it on to a later leg.
  float offBy(Vec3 position);
  // From where it is along the rest of the path; infinite when there is no way.
  float remainingFrom(Vec3 position);

 private:
  void moveOn(Vec3 position);
  float fromLeg(size_t leg, Vec3 position) const;

  std::vector<Vec3> corners_;
  std::vector<float> toEnd_;  // along the path from each corner to the last
  size_t leg_ = 0;            // from corner leg_ to corner leg_ + 1
};

}  // namespace bd::nav
