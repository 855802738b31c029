#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "audio_test_support.h"
#include "engine/audio/audio_system.h"

// This machine has no sound card, but OpenAL Soft can write what it would play to a WAV file.
// A child run of this binary, configured so, plays through the real device path; the parent
// checks what came out. OpenAL Soft reads its configuration once per process, hence the child.
namespace bd::audio {
namespace {

namespace fs = std::filesystem;

constexpr const char* kChildMarker = "BLOCKDRIVE_AUDIO_WAVE_CHILD";
constexpr int kRate = 44100;

// The samples of a mono 16-bit WAV, as OpenAL Soft's wave writer makes it.
std::vector<int16_t> samplesOf(const fs::path& wav) {
  std::ifstream in(wav, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
  size_t at = 12;  // past "RIFF", its size and "WAVE"
  while (at + 8 <= bytes.size()) {
    uint32_t size = 0;
    std::memcpy(&size, &bytes[at + 4], sizeof(size));
    if (std::string(&bytes[at], 4) == "data") {
      // A writer stopped early leaves the size unset; the rest of the file is the data.
      const size_t end = size == 0 ? bytes.size() : std::min(bytes.size(), at + 8 + size);
      std::vector<int16_t> samples((end - at - 8) / 2);
      std::memcpy(samples.data(), &bytes[at + 8], samples.size() * 2);
      return samples;
    }
    at += 8 + size + (size & 1);
  }
  return {};
}

int peakBetween(const std::vector<int16_t>& samples, double from, double to) {
  const auto first = std::min(samples.size(), static_cast<size_t>(from * kRate));
  const auto last = std::min(samples.size(), static_cast<size_t>(to * kRate));
  int peak = 0;
  for (size_t i = first; i < last; ++i) {
    peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
  }
  return peak;
}

TEST(AudioOnADevice, ChildRun) {
  if (std::getenv(kChildMarker) == nullptr) {
    GTEST_SKIP() << "runs only as the child of AudioOnADevice.TheWaveWriterHearsPlayAndStop";
  }
  Clock clock;
  AudioSystem audio(clock);
  audio_test::addTestClips(audio);
  audio.start(AudioMode::Device);
  ASSERT_TRUE(audio.deviceOpen());
  const VoiceId tune = audio.play("tune", {.loop = true});
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  audio.stop(tune);
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
}

TEST(AudioOnADevice, TheWaveWriterHearsPlayAndStop) {
  const fs::path dir = fs::temp_directory_path() / ("blockdrive_audio_" + std::to_string(getpid()));
  fs::create_directories(dir);
  const fs::path wav = dir / "out.wav";
  const fs::path conf = dir / "alsoft.conf";
  std::ofstream(conf) << "[general]\ndrivers = wave\nchannels = mono\nsample-type = int16\n"
                      << "frequency = " << kRate << "\n[wave]\nfile = " << wav.string() << "\n";
  const std::string command = std::string("ALSOFT_CONF='") + conf.string() + "' " + kChildMarker +
                              "=1 '" + fs::read_symlink("/proc/self/exe").string() +
                              "' --gtest_filter=AudioOnADevice.ChildRun > '" +
                              (dir / "child.log").string() + "' 2>&1";
  const int status = std::system(command.c_str());
  std::ifstream childLog(dir / "child.log");
  const std::string said((std::istreambuf_iterator<char>(childLog)), {});
  const std::vector<int16_t> samples = samplesOf(wav);
  fs::remove_all(dir);

  ASSERT_EQ(status, 0) << said;
  ASSERT_GE(samples.size(), static_cast<size_t>(0.6 * kRate)) << said;
  EXPECT_GT(peakBetween(samples, 0.0, 0.25), 3000) << "the tune was not heard";
  // OpenAL Soft dithers its 16-bit output, so silence reads as the odd sample of 1 or 2.
  EXPECT_LT(peakBetween(samples, 0.5, 0.65), 100) << "the tune went on after it was stopped";
}

}  // namespace
}  // namespace bd::audio
