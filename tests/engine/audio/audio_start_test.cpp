/*
 * Checks how the audio system starts: in silent mode, with a device asked for, and opened step by
 * step as frames are shown. The tests judge it by what reaches standard error, where the log and
 * the sound driver can both write, and by the state the system then reports. The environment
 * variable for the driver's log level belongs to the whole process, so tests that may change it
 * put it back.
 */
#include <gtest/gtest.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "audio_test_support.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/driver_quiet.h"

namespace bd::audio {
namespace {

constexpr const char* kLogLevel = "ALSOFT_LOGLEVEL";

// Puts an environment variable back as it was.
class KeepVariable {
 public:
  explicit KeepVariable(const char* name) : name_(name) {
    if (const char* value = std::getenv(name)) {
      // Copied, since a later setenv may change the text getenv points to. An unset variable stays
      // distinct from one set to nothing.
      saved_ = value;
    }
  }
  ~KeepVariable() {
    if (saved_) {
      setenv(name_, saved_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  KeepVariable(const KeepVariable&) = delete;
  KeepVariable& operator=(const KeepVariable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> saved_;
};

// Everything written to standard error while `run` runs, the log going there as in the game.
template <class Run>
std::string standardErrorOf(Run run) {
  audio_test::LogInto log(std::make_shared<spdlog::sinks::stderr_sink_st>());
  // The capture works on the file descriptor, so text written by the driver's own code is caught
  // along with the log.
  testing::internal::CaptureStderr();
  run();
  return testing::internal::GetCapturedStderr();
}

TEST(AudioStart, SilentModeSaysSoOnOneLine) {
  Clock clock;
  AudioSystem audio(clock);
  const std::string said = standardErrorOf([&] { audio.start(AudioMode::Silent); });
  const auto lines = audio_test::linesOf(said);
  ASSERT_EQ(lines.size(), 1u) << said;
  EXPECT_NE(lines[0].find("sound is off: "), std::string::npos) << said;
  EXPECT_FALSE(audio.deviceOpen());
  EXPECT_EQ(audio.backendName(), "silent");
}

TEST(AudioStart, WithoutADeviceTheWindowFallsBackToSilentOnOneLine) {
  KeepVariable keep(kLogLevel);
  // A value already set would be kept, and the "0" checked below would not appear.
  unsetenv(kLogLevel);
  Clock clock;
  AudioSystem audio(clock);
  audio_test::addTestClips(audio);
  const std::string said = standardErrorOf([&] { audio.start(AudioMode::Device); });
  // The fallback can only be seen where no device opens.
  if (audio.deviceOpen()) {
    GTEST_SKIP() << "this machine has an audio device: " << said;
  }
  const auto lines = audio_test::linesOf(said);
  ASSERT_EQ(lines.size(), 1u) << "the driver's own noise must stay off standard error:\n" << said;
  EXPECT_NE(lines[0].find("sound is off: "), std::string::npos) << said;
  EXPECT_EQ(audio.backendName(), "silent");
  EXPECT_STREQ(std::getenv(kLogLevel), "0");

  const VoiceId voice = audio.play("tick", {});
  EXPECT_TRUE(audio.isPlaying(voice)) << "sounds keep their timing without a device";
}

TEST(AudioStart, APlayersOwnOpenAlLogLevelIsKept) {
  KeepVariable keep(kLogLevel);
  setenv(kLogLevel, "3", 1);
  quietOpenAlLog();
  EXPECT_STREQ(std::getenv(kLogLevel), "3");
  unsetenv(kLogLevel);
  quietOpenAlLog();
  EXPECT_STREQ(std::getenv(kLogLevel), "0");
}

// In a window the device is opened after the first picture and taken after the next frame; a
// sound asked for in between is not lost, and the taking happens once.
TEST(AudioStart, TheDeviceOpensAfterTheFirstPictureAndJoinsAfterTheNextFrame) {
  KeepVariable keep(kLogLevel);
  Clock clock;
  AudioSystem audio(clock);
  audio_test::addTestClips(audio);
  EXPECT_FALSE(audio.started()) << "nothing opened before a frame is shown";
  const std::string first = standardErrorOf([&] { audio.frameShown(); });
  EXPECT_TRUE(audio.started());
  EXPECT_FALSE(audio.deviceOpen()) << "opening beside the next frame, not taken yet";
  EXPECT_EQ(first.find("sound is off: "), std::string::npos) << first;
  const std::string next = standardErrorOf([&] { audio.frameShown(); });
  // Holds with or without a device: by the second frame it is either open or given up with the log
  // line.
  EXPECT_TRUE(audio.deviceOpen() || next.find("sound is off: ") != std::string::npos) << next;
  EXPECT_TRUE(standardErrorOf([&] { audio.frameShown(); }).empty()) << "taken once";

  // The clock does not move, so the 0.04 s tick cannot have ended by itself; if it were gone,
  // taking the device would have lost it.
  AudioSystem early(clock);
  audio_test::addTestClips(early);
  early.frameShown();
  const VoiceId voice = early.play("tick", {});
  early.frameShown();
  EXPECT_TRUE(early.isPlaying(voice)) << "a sound played while opening waits for it";
}

}  // namespace
}  // namespace bd::audio
