#pragma once

#include <chrono>

namespace bd::app {

// Frame times from the clock for free play: capped, so that a stall never becomes one long
// step, and paced to the display rate when the driver gives no vsync.
class FramePacer {
 public:
  static constexpr float kLongestFrame = 0.1f;

  explicit FramePacer(int refreshHz, bool vsync);
  // Waits, when pacing by hand, then returns the time since the last frame in seconds.
  float nextFrame();
  float framesPerSecond() const { return fps_; }

 private:
  using Clock = std::chrono::steady_clock;
  Clock::duration period_;
  bool limit_;
  Clock::time_point last_ = Clock::now();
  Clock::time_point fpsSince_ = Clock::now();
  int fpsFrames_ = 0;
  float fps_ = 0.0f;
};

}  // namespace bd::app
