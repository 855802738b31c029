#pragma once

#include <cstdint>

namespace bd {

inline constexpr float kFixedStep = 0.02f;

// Game time of the running engine. `delta()` is the frame time scaled by the time scale, or the
// fixed step while physics-step hooks run.
struct Clock {
  float timeScale = 1.0f;
  float frameDelta = 0.0f;     // scaled frame time of the current frame
  float unscaledDelta = 0.0f;  // unscaled frame time of the current frame
  double time = 0.0;           // game time: sum of scaled frame times
  double unscaledTime = 0.0;
  double fixedTime = 0.0;  // game time reached by physics steps
  int64_t frameCount = 0;
  bool inFixedStep = false;

  float delta() const { return inFixedStep ? kFixedStep : frameDelta; }
};

}  // namespace bd
