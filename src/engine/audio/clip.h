#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bd::audio {

inline constexpr int kClipSampleRate = 44100;

// A sound held in memory as mono 16-bit PCM.
struct Clip {
  std::string name;
  int sampleRate = kClipSampleRate;
  std::vector<int16_t> samples;
  bool loopable = false;  // the last sample runs on into the first without a click

  double seconds() const {
    return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0;
  }
};

}  // namespace bd::audio
