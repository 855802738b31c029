#include "engine/math/scalar.h"

#include <algorithm>
#include <cmath>

namespace bd::math {

float clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}

float lerp(float a, float b, float t) {
  return std::lerp(a, b, clamp01(t));
}

float moveTowards(float current, float target, float maxDelta) {
  const float step = std::max(maxDelta, 0.0f);
  const float remaining = target - current;
  if (std::abs(remaining) <= step) {
    return target;
  }
  return current + std::copysign(step, remaining);
}

float repeat(float t, float length) {
  if (!(length > 0.0f)) {
    return 0.0f;
  }
  float wrapped = std::fmod(t, length);
  if (wrapped < 0.0f) {
    wrapped += length;
  }
  // A tiny negative t lifted by length rounds up to length itself in float.
  if (wrapped >= length) {
    return 0.0f;
  }
  return wrapped + 0.0f;  // turns -0 into +0
}

float deltaAngle(float a, float b) {
  const float turn = repeat(b - a, 360.0f);
  return turn > 180.0f ? turn - 360.0f : turn;
}

}  // namespace bd::math
