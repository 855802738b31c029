/*
 * Averages the frame rate over each span: 31 frames in 0.5 seconds give 62.
 */
#include "app/frame_rate_counter.h"

namespace bd::app {

void FrameRateCounter::frameShown(Clock::time_point now) {
  ++frames_;
  const float span = std::chrono::duration<float>(now - since_).count();
  if (span >= kSpanSeconds) {
    fps_ = static_cast<float>(frames_) / span;
    frames_ = 0;
    since_ = now;
  }
}

}  // namespace bd::app
