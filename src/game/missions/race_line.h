#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/math/types.h"

namespace bd::game {

// A racer's way round the lap, across the ground: the corners it drives by, and how far along it
// a car has come. Heights are left out, so a ramp or a kerb does not lengthen the way.
class RaceLine {
 public:
  RaceLine() = default;
  explicit RaceLine(std::span<const Vec3> corners);

  // With fewer than two corners there is no way to be along.
  bool empty() const { return corners_.size() < 2; }
  float length() const { return at_.empty() ? 0.0f : at_.back(); }

  // How far along the line the point nearest to `position` is. `leg` is the leg the car was
  // last found on: it is looked on from there, forwards only, and moved on, so that the end of a
  // lap that closes near its start is not taken for the start.
  float along(Vec3 position, size_t& leg) const;

  // How far the line turns, in radians, at its corners between `from` and `to` along it: each
  // corner counts its turn left or right alike, so a kink and its kink back both count.
  float turnBetween(float from, float to) const;

 private:
  float distanceToLeg(size_t leg, Vec2 point) const;

  std::vector<Vec2> corners_;
  std::vector<float> at_;    // along the line, at each corner
  std::vector<float> turn_;  // at each corner; none at either end
};

}  // namespace bd::game
