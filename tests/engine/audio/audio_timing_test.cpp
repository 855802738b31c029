#include <gtest/gtest.h>

#include "audio_test_support.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/clip_library.h"

namespace bd::audio {
namespace {

// Close to a moment, on either side.
constexpr double kJustOver = 1e-4;

// The audio system on a clock the test moves by hand. Scaled game time stays at 0 throughout, so
// a system that read it instead of unscaled time would never finish a sound.
class AudioTiming : public ::testing::Test {
 protected:
  AudioTiming() {
    clock.unscaledTime = 3.0;
    audio_test::addTestClips(audio);
  }

  double lengthOf(const char* clip) { return audio.clips().find(clip)->seconds(); }
  void at(double time) { clock.unscaledTime = time; }
  bool playingJustBefore(VoiceId voice, double time) {
    at(time - kJustOver);
    return audio.isPlaying(voice);
  }
  bool playingJustAfter(VoiceId voice, double time) {
    at(time + kJustOver);
    return audio.isPlaying(voice);
  }

  Clock clock;
  AudioSystem audio{clock};
};

struct LengthCase {
  const char* clip;
  float pitch;
  float heardPitch;  // after clamping to what a device accepts
};

TEST_F(AudioTiming, ASoundPlaysForItsLengthOverItsPitch) {
  const LengthCase cases[] = {
      {"tick", 1.0f, 1.0f},       {"thud", 2.0f, 2.0f},        {"blip", 0.5f, 0.5f},
      {"chime", 0.0f, kMinPitch}, {"chime", -3.0f, kMinPitch}, {"tune", 100.0f, kMaxPitch},
  };
  for (const LengthCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.clip << " at pitch " << c.pitch);
    const double start = clock.unscaledTime;
    const VoiceId voice = audio.play(c.clip, {.pitch = c.pitch});
    ASSERT_NE(voice, kNoVoice);
    const double end = start + lengthOf(c.clip) / c.heardPitch;
    EXPECT_TRUE(audio.isPlaying(voice));
    EXPECT_TRUE(playingJustBefore(voice, end));
    EXPECT_FALSE(playingJustAfter(voice, end));
    at(end + 1.0);
  }
}

TEST_F(AudioTiming, ALoopPlaysUntilStopped) {
  const VoiceId voice = audio.play("hum", {.loop = true});
  at(clock.unscaledTime + 1000 * lengthOf("hum"));
  EXPECT_TRUE(audio.isPlaying(voice));
  audio.stop(voice);
  EXPECT_FALSE(audio.isPlaying(voice));
  EXPECT_EQ(audio.voiceCount(), 0u);
  audio.stop(voice);  // stopping again, or stopping nothing, is harmless
  audio.stop(kNoVoice);
}

TEST_F(AudioTiming, APitchChangeSpeedsUpOnlyWhatIsLeft) {
  const double length = lengthOf("thud");
  const double start = clock.unscaledTime;
  const VoiceId voice = audio.play("thud", {});
  at(start + length / 2);
  audio.adjust(voice, {.pitch = 2.0f});
  // Half the clip at pitch 1, the other half at pitch 2.
  const double end = start + length / 2 + length / 4;
  EXPECT_TRUE(playingJustBefore(voice, end));
  EXPECT_FALSE(playingJustAfter(voice, end));
}

TEST_F(AudioTiming, ALoopTurnedOffFinishesThePassItIsIn) {
  const double length = lengthOf("tune");
  const double start = clock.unscaledTime;
  const VoiceId voice = audio.play("tune", {.loop = true});
  at(start + 2.25 * length);
  audio.adjust(voice, {.loop = false});
  EXPECT_TRUE(playingJustBefore(voice, start + 3 * length));
  EXPECT_FALSE(playingJustAfter(voice, start + 3 * length));
}

TEST_F(AudioTiming, AFinishedSoundCannotBeRevivedByAdjusting) {
  const VoiceId voice = audio.play("tick", {});
  at(clock.unscaledTime + 1.0);
  audio.adjust(voice, {.loop = true});
  EXPECT_FALSE(audio.isPlaying(voice));
}

TEST_F(AudioTiming, FinishedSoundsAreReleasedWhenTheNextOneStarts) {
  audio.play("tick", {});
  audio.play("blip", {});
  at(clock.unscaledTime + 1.0);
  const VoiceId later = audio.play("chime", {});
  EXPECT_EQ(audio.voiceCount(), 1u);
  EXPECT_TRUE(audio.isPlaying(later));
}

}  // namespace
}  // namespace bd::audio
