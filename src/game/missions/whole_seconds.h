#pragma once

#include <algorithm>
#include <cmath>
#include <string>

namespace bd::game {

// The whole seconds of a countdown for its label, the fraction cut off towards zero, so that
// -0.5 reads 0 and a countdown run past its end reads -10.
inline std::string wholeSeconds(float seconds) {
  constexpr float kLimit = 1e9f;
  return std::to_string(static_cast<long long>(std::trunc(std::clamp(seconds, -kLimit, kLimit))));
}

}  // namespace bd::game
