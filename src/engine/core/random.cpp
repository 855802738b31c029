/*
 * Both overloads advance the same generator, while an empty range returns its minimum without a
 * draw.
 */
#include "engine/core/random.h"

namespace bd {

int Random::range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) {
    return minInclusive;
  }
  // This distribution includes both ends, so range(0, 3) picks 0, 1 or 2.
  std::uniform_int_distribution<int> pick(minInclusive, maxExclusive - 1);
  return pick(engine_);
}

float Random::range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) {
    return minInclusive;
  }
  std::uniform_real_distribution<float> pick(minInclusive, maxInclusive);
  return pick(engine_);
}

}  // namespace bd
