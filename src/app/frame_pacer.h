#pragma once

#include <chrono>

#include "app/frame_rate_counter.h"

namespace bd::app {

// Frame times from the clock for free play: capped, so that a stall never becomes one long
// step, and paced to the display rate when the driver gives no vsync.
class FramePacer {
 public:
  static constexpr float kLongestFrame = 0.1f;

  explicit FramePacer(int refreshHz, bool vsync);
  // Waits, when pacing by hand, then returns the time since the last frame in seconds.
  float nextFrame();
  float framesPerSecond() const { return rate_.framesPerSecond(); }

 private:
  using Clock = std::chrono::steady_clock;
  Clock::duration period_;
  bool limit_;
  Clock::time_point last_ = Clock::now();
  FrameRateCounter rate_{last_};
};

}  // namespace bd::app
