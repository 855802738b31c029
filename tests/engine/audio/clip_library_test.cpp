#include "engine/audio/clip_library.h"

#include <gtest/gtest.h>

#include <string>

#include "audio_test_support.h"
#include "engine/audio/audio_system.h"

namespace bd::audio {
namespace {

// A design that counts how often it is made, so a test sees when the library makes it.
ClipDesign counted(int& made, double seconds) {
  return [&made, seconds] {
    ++made;
    return audio_test::toneOf({"", seconds, false});
  };
}

TEST(ClipLibrary, DesignsAreMadeOnceOnFirstUseUnderTheNameTheyWereAddedWith) {
  ClipLibrary library;
  int made = 0;
  ASSERT_TRUE(library.add("beep", counted(made, 0.1)));
  EXPECT_EQ(made, 0) << "nothing is synthesised until the sounds are needed";
  EXPECT_EQ(library.find("beep"), nullptr);
  library.make();
  library.make();
  EXPECT_EQ(made, 1);
  const Clip* beep = library.find("beep");
  ASSERT_NE(beep, nullptr);
  EXPECT_EQ(beep->name, "beep");
  EXPECT_NEAR(beep->seconds(), 0.1, 1e-3);
}

TEST(ClipLibrary, ASecondDesignOfANameReplacesTheFirst) {
  ClipLibrary library;
  int first = 0;
  int second = 0;
  library.add("beep", counted(first, 0.1));
  library.add("beep", counted(second, 0.3));
  library.make();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  ASSERT_EQ(library.all().size(), 1u);
  EXPECT_NEAR(library.find("beep")->seconds(), 0.3, 1e-3);
}

TEST(ClipLibrary, DesignsWithoutANameOrASoundAndLateOnesAreRefused) {
  audio_test::LogLines log;
  ClipLibrary library;
  int made = 0;
  EXPECT_FALSE(library.add("", counted(made, 0.1)));
  EXPECT_FALSE(library.add("silence", ClipDesign{}));
  library.make();
  EXPECT_FALSE(library.add("late", counted(made, 0.1))) << "a playing sound keeps its clip";
  EXPECT_EQ(made, 0);
  EXPECT_TRUE(library.all().empty());
  EXPECT_EQ(library.find("late"), nullptr);
  EXPECT_EQ(audio_test::countOf(log.text(), "[warning]"), 3u) << log.text();
}

TEST(ClipLibrary, OnlyExactNamesAreFound) {
  ClipLibrary library;
  audio_test::TestClip hum{"hum", 0.2, true};
  library.add("hum", [hum] { return audio_test::toneOf(hum); });
  library.make();
  EXPECT_NE(library.find("hum"), nullptr);
  for (const char* name : {"", "Hum", "hu", "hum "}) {
    EXPECT_EQ(library.find(name), nullptr) << "'" << name << "'";
  }
}

TEST(ClipLibrary, TheAudioSystemMakesItsClipsWhenFirstAskedAndCountsWhatPlays) {
  Clock clock;
  AudioSystem audio(clock);
  int made = 0;
  audio.addClip("beep", counted(made, 0.5));
  audio_test::addTestClips(audio);
  EXPECT_EQ(made, 0);
  const VoiceId first = audio.play("beep", {});
  audio.play("beep", {});
  audio.play("tick", {});
  EXPECT_EQ(made, 1);
  EXPECT_EQ(audio.playingCount("beep"), 2u);
  EXPECT_EQ(audio.playingCount("tick"), 1u);
  EXPECT_EQ(audio.playingCount("hum"), 0u);
  audio.stop(first);
  EXPECT_EQ(audio.playingCount("beep"), 1u);
  clock.unscaledTime += 0.6;
  EXPECT_EQ(audio.playingCount("beep"), 0u) << "a finished sound is not counted";
}

}  // namespace
}  // namespace bd::audio
