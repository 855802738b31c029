#pragma once

#include <chrono>

namespace bd::app {

// Frames shown a second of the wall clock, counted over spans of half a second: the figure of
// the frame-rate overlay, in free play and in scripted runs alike. It never feeds game time.
class FrameRateCounter {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr float kSpanSeconds = 0.5f;

  explicit FrameRateCounter(Clock::time_point start = Clock::now()) : since_(start) {}
  void frameShown(Clock::time_point now = Clock::now());
  // 0 until the first span has passed.
  float framesPerSecond() const { return fps_; }

 private:
  Clock::time_point since_;
  int frames_ = 0;
  float fps_ = 0.0f;
};

}  // namespace bd::app
