#include <gtest/gtest.h>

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
  AudioTiming() { clock.unscaledTime = 3.0; }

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
      {"click", 1.0f, 1.0f},       {"crash", 2.0f, 2.0f},        {"shot", 0.5f, 0.5f},
      {"pickup", 0.0f, kMinPitch}, {"pickup", -3.0f, kMinPitch}, {"music", 100.0f, kMaxPitch},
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
  const VoiceId voice = audio.play("engine_hum", {.loop = true});
  at(clock.unscaledTime + 1000 * lengthOf("engine_hum"));
  EXPECT_TRUE(audio.isPlaying(voice));
  audio.stop(voice);
  EXPECT_FALSE(audio.isPlaying(voice));
  EXPECT_EQ(audio.voiceCount(), 0u);
  audio.stop(voice);  // stopping again, or stopping nothing, is harmless
  audio.stop(kNoVoice);
}

TEST_F(AudioTiming, APitchChangeSpeedsUpOnlyWhatIsLeft) {
  const double length = lengthOf("crash");
  const double start = clock.unscaledTime;
  const VoiceId voice = audio.play("crash", {});
  at(start + length / 2);
  audio.adjust(voice, {.pitch = 2.0f});
  // Half the clip at pitch 1, the other half at pitch 2.
  const double end = start + length / 2 + length / 4;
  EXPECT_TRUE(playingJustBefore(voice, end));
  EXPECT_FALSE(playingJustAfter(voice, end));
}

TEST_F(AudioTiming, ALoopTurnedOffFinishesThePassItIsIn) {
  const double length = lengthOf("music");
  const double start = clock.unscaledTime;
  const VoiceId voice = audio.play("music", {.loop = true});
  at(start + 2.25 * length);
  audio.adjust(voice, {.loop = false});
  EXPECT_TRUE(playingJustBefore(voice, start + 3 * length));
  EXPECT_FALSE(playingJustAfter(voice, start + 3 * length));
}

TEST_F(AudioTiming, AFinishedSoundCannotBeRevivedByAdjusting) {
  const VoiceId voice = audio.play("click", {});
  at(clock.unscaledTime + 1.0);
  audio.adjust(voice, {.loop = true});
  EXPECT_FALSE(audio.isPlaying(voice));
}

TEST_F(AudioTiming, FinishedSoundsAreReleasedWhenTheNextOneStarts) {
  audio.play("click", {});
  audio.play("shot", {});
  at(clock.unscaledTime + 1.0);
  const VoiceId later = audio.play("pickup", {});
  EXPECT_EQ(audio.voiceCount(), 1u);
  EXPECT_TRUE(audio.isPlaying(later));
}

}  // namespace
}  // namespace bd::audio
