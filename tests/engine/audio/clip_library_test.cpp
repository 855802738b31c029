/*
 * Generates the game's clips once and measures their samples, so that a change to the synthesis
 * cannot make a sound inaudible, clipped, clicking or different between runs. The table gives each
 * clip's expected length range and whether it loops; small helpers reduce the samples to a peak,
 * an average loudness or a largest step, which tests compare with fractions of the 16-bit maximum.
 */
#include "engine/audio/clip_library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "../../support/fresh_run.h"

namespace bd::audio {
namespace {

constexpr double kFullScale = 32767.0;

struct ClipCase {
  const char* name;
  double minSeconds;
  double maxSeconds;
  bool loopable;
};

constexpr ClipCase kClips[] = {
    {"engine_hum", 0.5, 4.0, true}, {"crash", 0.3, 2.0, false}, {"shot", 0.1, 1.0, false},
    {"pickup", 0.1, 1.0, false},    {"music", 4.0, 30.0, true}, {"click", 0.005, 0.2, false},
};

// Works in int because the lowest 16-bit sample, -32768, has no positive counterpart in 16 bits.
int peakOf(const Clip& clip) {
  int peak = 0;
  for (int16_t s : clip.samples) {
    peak = std::max(peak, std::abs(static_cast<int>(s)));
  }
  return peak;
}

// The root of the mean square, which one loud spike in a quiet clip barely raises. The clip must
// have samples, or this divides zero by zero.
double rmsOf(const Clip& clip) {
  double sum = 0.0;
  for (int16_t s : clip.samples) {
    // One full-scale square is about 1.07 billion, so a few of them would overflow a 32-bit sum; a
    // double holds the total.
    sum += static_cast<double>(s) * s;
  }
  return std::sqrt(sum / static_cast<double>(clip.samples.size()));
}

int largestStepIn(const Clip& clip) {
  int largest = 0;
  for (size_t i = 1; i < clip.samples.size(); ++i) {
    largest = std::max(largest, std::abs(clip.samples[i] - clip.samples[i - 1]));
  }
  return largest;
}

class AudioClips : public ::testing::Test {
 protected:
  // Runs once for the whole suite, and the tests only read the shared result.
  static void SetUpTestSuite() { library_ = ClipLibrary::generate(); }
  static const ClipLibrary& library() { return library_; }

 private:
  static inline ClipLibrary library_;
};

TEST_F(AudioClips, EachClipIsAudibleUnclippedAndOfASensibleLength) {
  for (const ClipCase& c : kClips) {
    SCOPED_TRACE(c.name);
    const Clip* clip = library().find(c.name);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->sampleRate, kClipSampleRate);
    EXPECT_GE(clip->seconds(), c.minSeconds);
    EXPECT_LE(clip->seconds(), c.maxSeconds);
    EXPECT_EQ(clip->loopable, c.loopable);
    // The limits come to about 8192 and 31129 for the peak, and 655 for the average loudness.
    EXPECT_GE(peakOf(*clip), 0.25 * kFullScale) << "too quiet to hear";
    EXPECT_LE(peakOf(*clip), 0.95 * kFullScale) << "at or near clipping";
    EXPECT_GE(rmsOf(*clip), 0.02 * kFullScale) << "mostly silence";
  }
}

TEST_F(AudioClips, LoopsRunOnWithoutAClickAndOneShotsEndAtRest) {
  for (const ClipCase& c : kClips) {
    SCOPED_TRACE(c.name);
    const Clip& clip = *library().find(c.name);
    const int first = clip.samples.front();
    const int last = clip.samples.back();
    if (c.loopable) {
      // Playing on from the last sample to the first is one more step, so it may be no larger than
      // the steps already inside the clip.
      EXPECT_LE(std::abs(first - last), largestStepIn(clip)) << "the loop point jumps";
    } else {
      EXPECT_LE(std::abs(first), 0.05 * kFullScale) << "starts with a click";
      // The end is held to about 328, tighter than the 1638 allowed at the start.
      EXPECT_LE(std::abs(last), 0.01 * kFullScale) << "ends with a click";
    }
  }
}

TEST_F(AudioClips, EngineHumIsALowSound) {
  const Clip& hum = *library().find("engine_hum");
  int crossings = 0;
  for (size_t i = 1; i < hum.samples.size(); ++i) {
    // Counts changes of sign, with zero taken as positive.
    crossings += (hum.samples[i - 1] < 0) != (hum.samples[i] < 0) ? 1 : 0;
  }
  // Each cycle crosses zero twice, so 120 crossings in one second mean 60 Hz.
  const double hertz = crossings / 2.0 / hum.seconds();
  EXPECT_GT(hertz, 20.0);
  EXPECT_LT(hertz, 200.0);
}

TEST_F(AudioClips, OnlyExactNamesAreFound) {
  // An empty name, wrong case, a missing last letter and a trailing space.
  for (const char* name : {"", "Engine_Hum", "engine_hu", "music "}) {
    EXPECT_EQ(library().find(name), nullptr) << "'" << name << "'";
  }
}

TEST_F(AudioClips, EveryRunMakesTheSameSounds) {
  bd::testing::expectTheSameInAFreshRun([this] {
    std::string clips;
    for (const Clip& clip : library().all()) {
      // A view of the raw sample bytes without copying; the library outlives it.
      const std::string_view bytes(reinterpret_cast<const char*>(clip.samples.data()),
                                   clip.samples.size() * sizeof(clip.samples[0]));
      // One line per clip with name, sample count and fingerprint, so a difference between runs
      // points to the clip that changed.
      clips += clip.name + " " + std::to_string(clip.samples.size()) + " " +
               std::to_string(bd::testing::fingerprint(bytes)) + "\n";
    }
    return clips;
  });
}

}  // namespace
}  // namespace bd::audio
