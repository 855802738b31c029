#include "app/frame_rate_counter.h"

#include <gtest/gtest.h>

#include <chrono>

namespace bd::app {
namespace {

using Clock = FrameRateCounter::Clock;
using std::chrono::milliseconds;

struct FrameRun {
  const char* what;
  int frames;
  Clock::duration apart;
  float figure;  // what the counter says after them
};

TEST(FrameRateCounter, TellsTheFramesOfTheLastHalfSecond) {
  const Clock::time_point start{};
  // Each run of frames follows the one before on the same counter, and ends a span.
  const FrameRun runs[] = {
      {"before half a second has passed", 20, milliseconds(10), 0.0f},
      {"once it has", 30, milliseconds(10), 100.0f},
      {"slower frames change the figure", 10, milliseconds(50), 20.0f},
      {"a stall of two seconds", 1, milliseconds(2000), 0.5f},
      {"then sixty a second", 30, std::chrono::microseconds(16667), 60.0f},
  };
  FrameRateCounter counter(start);
  Clock::time_point now = start;
  for (const FrameRun& run : runs) {
    for (int i = 0; i < run.frames; ++i) {
      now += run.apart;
      counter.frameShown(now);
    }
    EXPECT_NEAR(counter.framesPerSecond(), run.figure, run.figure * 0.02f) << run.what;
  }
}

}  // namespace
}  // namespace bd::app
