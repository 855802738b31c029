#pragma once

#include <cstdint>
#include <random>

namespace bd {

// The one seeded generator behind every random draw of the game, so a seed replays a run.
class Random {
 public:
  explicit Random(uint64_t seed = 1) : engine_(seed) {}

  void reseed(uint64_t seed) { engine_.seed(seed); }
  // A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int range(int minInclusive, int maxExclusive);
  // A number in [minInclusive, maxInclusive].
  float range(float minInclusive, float maxInclusive);
  float value01() { return range(0.0f, 1.0f); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace bd
