/*
 * Measures the game's sounds sample by sample: length, loudness, how they start, end or loop, the
 * pitch of the engine hum, and a digest of the exact data. All tests read one clip library, filled
 * once for the suite. Limits come from kClips and digests from kDigests, so a new sound needs a
 * row in both: without one in kDigests the last test fails, while without one in kClips its length
 * and loudness go unchecked.
 */
#include "scenes/sound/game_sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iomanip>
#include <iterator>
#include <sstream>
#include <string>

#include "engine/audio/audio_system.h"
#include "engine/audio/clip_library.h"

namespace bd::scenes::sound {
namespace {

using audio::Clip;
using audio::kClipSampleRate;

// The largest positive 16-bit sample; the loudness limits below are fractions of it.
constexpr double kFullScale = 32767.0;

// The loopable flag is itself checked, and it also decides which test of the clip's ends applies.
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

// Samples are widened to int first, since the size of -32768 does not fit in 16 bits.
int peakOf(const Clip& clip) {
  int peak = 0;
  for (int16_t s : clip.samples) {
    peak = std::max(peak, std::abs(static_cast<int>(s)));
  }
  return peak;
}

// The sum is a double because the squares of just three full-scale samples would overflow a 32-bit
// int. An empty clip gives 0/0, which fails the caller's comparison.
double rmsOf(const Clip& clip) {
  double sum = 0.0;
  for (int16_t s : clip.samples) {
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

// The game's sounds, made once for the suite.
class AudioClips : public ::testing::Test {
 protected:
  // The sounds are added before the library is first asked for.
  static void SetUpTestSuite() {
    addGameSounds(audio_);
    audio_.clips();
  }
  static const audio::ClipLibrary& library() { return audio_.clips(); }

 private:
  // Must stay above audio_, which is constructed from it.
  static inline Clock clock_;
  static inline audio::AudioSystem audio_{clock_};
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
    EXPECT_GE(peakOf(*clip), 0.25 * kFullScale) << "too quiet to hear";
    EXPECT_LE(peakOf(*clip), 0.95 * kFullScale) << "at or near clipping";
    // Catches what the peak misses: one loud spike in a silent clip passes the peak check but not
    // this one, which needs about 655.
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
      // When a loop wraps, the last sample is followed by the first. That step may be as large as
      // the largest one inside the clip, but no larger, or it would stand out.
      EXPECT_LE(std::abs(first - last), largestStepIn(clip)) << "the loop point jumps";
    } else {
      EXPECT_LE(std::abs(first), 0.05 * kFullScale) << "starts with a click";
      EXPECT_LE(std::abs(last), 0.01 * kFullScale) << "ends with a click";
    }
  }
}

TEST_F(AudioClips, EngineHumIsALowSound) {
  const Clip& hum = *library().find("engine_hum");
  int crossings = 0;
  for (size_t i = 1; i < hum.samples.size(); ++i) {
    crossings += (hum.samples[i - 1] < 0) != (hum.samples[i] < 0) ? 1 : 0;
  }
  // A wave crosses zero twice a cycle, so 80 crossings in 0.5 s make 80 Hz.
  const double hertz = crossings / 2.0 / hum.seconds();
  EXPECT_GT(hertz, 20.0);
  EXPECT_LT(hertz, 200.0);
}

uint64_t digestOf(const Clip& clip) {
  uint64_t digest = 14695981039346656037ull;  // FNV-1a over the samples' bytes, low byte first
  for (int16_t sample : clip.samples) {
    // Made unsigned so the shift yields plain bytes: -2 becomes 0xFFFE and is hashed as 0xFE, then
    // 0xFF, whatever the machine's byte order.
    const auto bits = static_cast<uint16_t>(sample);
    for (int shift : {0, 8}) {
      digest ^= static_cast<uint8_t>(bits >> shift);
      digest *= 1099511628211ull;
    }
  }
  return digest;
}

struct StoredDigest {
  const char* name;
  uint64_t digest;
};

// The samples as the designs make them today. Every run and every build on this platform must
// make these same sounds; when a design is changed on purpose, paste the table the failure prints.
constexpr StoredDigest kDigests[] = {
    {"engine_hum", 0x60b4c80c2a14af92ull}, {"crash", 0x57ac6e212a77895bull},
    {"shot", 0xc6cffeeea5cab6d7ull},       {"pickup", 0x56cdc8c5b235c29bull},
    {"music", 0x1cfc23115902736dull},      {"click", 0x80299cedb65060e7ull},
};

TEST_F(AudioClips, EveryRunMakesTheSoundsStoredForThem) {
  std::ostringstream table;
  // The loop visits only clips in the library, so a stored sound that is no longer made shows up
  // through this count.
  bool same = library().all().size() == std::size(kDigests);
  for (const Clip& clip : library().all()) {
    const uint64_t digest = digestOf(clip);
    table << "    {\"" << clip.name << "\", 0x" << std::hex << std::setw(16) << std::setfill('0')
          << digest << std::dec << "ull},\n";
    const auto stored =
        std::find_if(std::begin(kDigests), std::end(kDigests),
                     [&clip](const StoredDigest& d) { return d.name == clip.name; });
    // The end check must come before the dereference. A mismatch does not stop the loop, so the
    // printed table is complete.
    same = same && stored != std::end(kDigests) && stored->digest == digest;
  }
  EXPECT_TRUE(same) << "the sounds differ from the stored ones; if that was meant, store:\n"
                    << table.str();
}

}  // namespace
}  // namespace bd::scenes::sound
