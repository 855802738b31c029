#include "game/missions/race_pace.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace bd::game {

RacePace::RacePace(const RaceLine& line, const PaceLimits& limits)
    : limits_(limits), length_(line.length()) {
  const auto samples = static_cast<size_t>(std::ceil(line.length() / kSampleStep)) + 1;
  limit_.resize(samples);
  for (size_t i = 0; i < samples; ++i) {
    limit_[i] = cornerSpeed(line, static_cast<float>(i) * kSampleStep);
  }
  // Backwards from the end: each sample no faster than it can brake from to the next one's.
  const float braking = std::max(limits_.braking, 0.0f);
  for (size_t i = samples - 1; i-- > 0;) {
    const float braked = std::sqrt(limit_[i + 1] * limit_[i + 1] + 2.0f * braking * kSampleStep);
    limit_[i] = std::min(limit_[i], braked);
  }
}

// On an arc that turns by `turn` over the corner's reach the radius is reach / turn, and the
// grip holds a car on it up to the square root of grip times radius.
float RacePace::cornerSpeed(const RaceLine& line, float along) const {
  const float top = std::max(limits_.topSpeed, 0.0f);
  const float turn = line.turnBetween(along - kCornerReach * 0.5f, along + kCornerReach * 0.5f);
  if (turn <= 0.0f) {
    return top;
  }
  return std::min(top, std::sqrt(std::max(limits_.cornerGrip, 0.0f) * kCornerReach / turn));
}

float RacePace::limitAt(float along) const {
  if (limit_.empty()) {
    return std::max(limits_.topSpeed, 0.0f);
  }
  const float place = std::clamp(along / kSampleStep, 0.0f, static_cast<float>(limit_.size() - 1));
  const auto before = static_cast<size_t>(place);
  const size_t after = std::min(before + 1, limit_.size() - 1);
  const float share = place - static_cast<float>(before);
  return limit_[before] + (limit_[after] - limit_[before]) * share;
}

float RacePace::nextSpeed(float along, float speed, float dt, float scale) const {
  const float accelerated = std::max(speed, 0.0f) + std::max(limits_.acceleration, 0.0f) * dt;
  return std::min(limitAt(along) * scale, accelerated);
}

// Sample by sample: speeding up at the acceleration where the limit leaves room, each step taken
// at the mean of its two ends' speeds.
float RacePace::lapTime() const {
  const float acceleration = std::max(limits_.acceleration, 0.0f);
  float seconds = 0.0f;
  float speed = 0.0f;
  for (size_t i = 1; i < limit_.size(); ++i) {
    const float next =
        std::min(limit_[i], std::sqrt(speed * speed + 2.0f * acceleration * kSampleStep));
    if (speed + next <= 0.0f) {
      return std::numeric_limits<float>::infinity();
    }
    const float step = std::min(kSampleStep, length_ - static_cast<float>(i - 1) * kSampleStep);
    seconds += 2.0f * step / (speed + next);
    speed = next;
  }
  return seconds;
}

float CatchUp::factor(float ahead) const {
  const float beyond = std::abs(ahead) - std::max(slack, 0.0f);
  if (beyond <= 0.0f) {
    return 1.0f;
  }
  const float share = reach > 0.0f ? std::min(beyond / reach, 1.0f) : 1.0f;
  return ahead > 0.0f ? 1.0f - easeOff * share : 1.0f + push * share;
}

}  // namespace bd::game
