/*
 * Times each frame from the end of the last wait, sleeping first only when vsync is off.
 */
#include "app/frame_pacer.h"

#include <algorithm>
#include <thread>

namespace bd::app {

// A refresh rate of 0 or less counts as 1, which avoids dividing by zero.
FramePacer::FramePacer(int refreshHz, bool vsync)
    : period_(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(1.0 / std::max(refreshHz, 1)))),
      limit_(!vsync) {}

float FramePacer::nextFrame() {
  if (limit_) {
    std::this_thread::sleep_until(last_ + period_);
  }
  const Clock::time_point now = Clock::now();
  const float elapsed = std::chrono::duration<float>(now - last_).count();
  last_ = now;
  rate_.frameShown(now);
  return std::min(elapsed, kLongestFrame);
}

}  // namespace bd::app
