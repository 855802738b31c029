#pragma once

#include <cstdint>

namespace bd {

inline constexpr float kFixedStep = 0.02f;
// The most physics steps one frame runs: a second of game time, what the longest frame a run may
// ask for needs at scale 1. Game time beyond it is not caught up but dropped, so that neither a
// long frame nor a large time scale can keep a frame from ending.
inline constexpr int kMostPhysicsStepsPerFrame = 50;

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
