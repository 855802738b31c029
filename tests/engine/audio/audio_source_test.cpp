/*
 * Checks how an AudioSource component starts, ends, changes and silences its sound inside a
 * running engine. Each test shapes the source while the scene is built, then steps fixed frames
 * and asks whether the source is playing or how many voices the audio system holds. The voice
 * count tells a sound given back from one merely reported as stopped. Fields are also read and
 * written through the type registry, the way scenes and scripts reach them.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "audio_test_support.h"
#include "engine/audio/audio_types.h"
#include "engine/audio/clip_library.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/runtime/engine.h"

namespace bd::audio {
namespace {

// A frame time that adds up without rounding, short enough to place moments closely.
constexpr float kFrame = 1.0f / 64.0f;

// An engine whose one scene holds an object "Speaker" with an AudioSource.
class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSourceTest() { describeAudioTypes(types); }

  // Sets up the scene, engine and clips in turn and returns the source the scene function made. A
  // further call replaces the engine, so references from an earlier call dangle, and `scenes` must
  // be emptied first or "Stage" would be added twice.
  AudioSource& startWith(const std::function<void(AudioSource&)>& shape) {
    scenes.add("Stage", [this, shape](Scene& scene) {
      source = &scene.create("Speaker").add<AudioSource>();
      shape(*source);
    });
    engine = std::make_unique<Engine>(store, types, scenes);
    audio_test::addTestClips(engine->audio());
    engine->start();
    return *source;
  }
  void frame() { engine->runFrame(kFrame); }
  // Runs whole frames only, so it can stop almost 1/64 s (0.0156 s) past `time`. A check meant to
  // fall before an end therefore aims at least 0.02 s ahead of it.
  void framesUntil(double time) {
    while (now() < time) {
      frame();
    }
  }
  double now() const { return engine->clock().unscaledTime; }
  double lengthOf(const std::string& clip) { return engine->audio().clips().find(clip)->seconds(); }
  Value field(const char* name) { return types.find("AudioSource")->field(name)->get(*source); }

  prefs::MemoryPrefStore store;
  TypeRegistry types;
  SceneList scenes;
  std::unique_ptr<Engine> engine;
  AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, PlayOnStartPlaysFromTheFirstFrameForTheClipsLength) {
  AudioSource& s = startWith([](AudioSource& a) {
    a.clip = "chime";
    a.playOnStart = true;
  });
  EXPECT_FALSE(s.isPlaying()) << "before its first frame the source has not started";
  frame();
  // Counted from the frame that started the sound. For the 0.45 s chime the two checks fall near
  // 0.41 s and 0.47 s.
  const double end = now() + lengthOf("chime");
  EXPECT_TRUE(s.isPlaying());
  framesUntil(end - 0.05);
  EXPECT_TRUE(s.isPlaying());
  framesUntil(end + 0.01);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(engine->audio().voiceCount(), 0u) << "a finished sound gives its voice back";
}

TEST_F(AudioSourceTest, WithoutPlayOnStartNothingPlaysUntilAsked) {
  AudioSource& s = startWith([](AudioSource& a) { a.clip = "chime"; });
  frame();
  EXPECT_FALSE(s.isPlaying());
  s.play();
  EXPECT_TRUE(s.isPlaying());
  // stop() gives the voice back at once, with no frame in between.
  s.stop();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(engine->audio().voiceCount(), 0u);
}

TEST_F(AudioSourceTest, PlayAgainStartsOverFromTheBeginning) {
  AudioSource& s = startWith([](AudioSource& a) { a.clip = "thud"; });
  frame();
  const double length = lengthOf("thud");
  s.play();
  const double first = now();
  // With the 0.9 s thud the second play comes about 0.69 s in. The check at 0.95 s is then past
  // the first end and well short of the second, near 1.59 s.
  framesUntil(first + 0.75 * length);
  s.play();
  const double second = now();
  framesUntil(first + length + 0.05);
  EXPECT_TRUE(s.isPlaying()) << "the first play would have ended by now";
  framesUntil(second + length + 0.01);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(engine->audio().voiceCount(), 0u) << "the restarted sound replaced the first";
}

TEST_F(AudioSourceTest, ZeroTimeScaleDoesNotHoldASoundForever) {
  AudioSource& s = startWith([](AudioSource& a) {
    a.clip = "blip";
    a.playOnStart = true;
  });
  // A sound's end is counted in unscaled time; measured in game time, which stays at 0 here, it
  // would never come.
  engine->clock().timeScale = 0.0f;
  frame();
  EXPECT_TRUE(s.isPlaying());
  framesUntil(now() + lengthOf("blip") + 0.01);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(engine->clock().time, 0.0) << "game time stood still throughout";
}

TEST_F(AudioSourceTest, APitchWrittenByAScriptSpeedsUpWhatIsLeft) {
  AudioSource& s = startWith([](AudioSource& a) {
    a.clip = "thud";
    a.playOnStart = true;
  });
  frame();
  const double start = now();
  const double length = lengthOf("thud");
  framesUntil(start + length / 2);
  const FieldInfo* pitch = types.find("AudioSource")->field("pitch");
  ASSERT_EQ(pitch->set(s, "2"), WriteResult::Ok);
  EXPECT_EQ(std::get<float>(field("pitch")), 2.0f);
  frame();  // the new pitch is heard from this frame
  // What is left at pitch 1 takes half as long at pitch 2. For the 0.9 s thud the change is heard
  // about 0.47 s in, leaving 0.43 s, so the end comes near 0.68 s instead of 0.9 s.
  const double end = now() + (length - (now() - start)) / 2;
  framesUntil(end - 0.02);
  EXPECT_TRUE(std::get<bool>(field("isPlaying")));
  framesUntil(end + 0.01);
  EXPECT_FALSE(std::get<bool>(field("isPlaying")));
  EXPECT_LT(now(), start + length) << "at pitch 1 it would still be playing";
}

TEST_F(AudioSourceTest, IsPlayingIsReadOnlyForScripts) {
  startWith([](AudioSource& a) { a.clip = "tick"; });
  const TypeInfo* type = types.find("AudioSource");
  for (const char* name : {"clip", "volume", "pitch", "loop", "playOnStart"}) {
    ASSERT_NE(type->field(name), nullptr) << name;
    EXPECT_TRUE(type->field(name)->set) << name << " is written by scenes and scripts";
  }
  ASSERT_NE(type->field("isPlaying"), nullptr);
  // A field without a setter is how the registry marks it read-only.
  EXPECT_FALSE(type->field("isPlaying")->set);
  EXPECT_EQ(std::get<bool>(field("isPlaying")), false);
}

struct SwitchOffCase {
  const char* name;
  std::function<void(Scene&, AudioSource&)> switchOff;
};

TEST_F(AudioSourceTest, ASourceSwitchedOffFallsSilent) {
  const SwitchOffCase cases[] = {
      {"component disabled", [](Scene&, AudioSource& s) { s.setEnabled(false); }},
      {"object deactivated", [](Scene&, AudioSource& s) { s.gameObject().setActive(false); }},
      {"component destroyed", [](Scene& scene, AudioSource& s) { scene.destroy(s); }},
      {"object destroyed", [](Scene& scene, AudioSource& s) { scene.destroyNow(s.gameObject()); }},
  };
  for (const SwitchOffCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The round before may have destroyed its source or object, so each round starts from an empty
    // scene list and a new engine.
    scenes = SceneList();
    AudioSource& s = startWith([](AudioSource& a) {
      a.clip = "tune";
      a.loop = true;
      a.playOnStart = true;
    });
    frame();
    ASSERT_EQ(engine->audio().voiceCount(), 1u);
    c.switchOff(engine->scene(), s);
    // Asked of the audio system, since `s` may already be destroyed, and before another frame
    // runs: the silence is immediate.
    EXPECT_EQ(engine->audio().voiceCount(), 0u);
    frame();
  }
}

TEST_F(AudioSourceTest, ADisabledSourceDoesNotPlayWhenAsked) {
  AudioSource& s = startWith([](AudioSource& a) { a.clip = "chime"; });
  frame();
  s.setEnabled(false);
  s.play();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(engine->audio().voiceCount(), 0u);
}

TEST_F(AudioSourceTest, AnUnknownClipPlaysNothingAndIsReportedOnce) {
  // Redirects the log before the engine starts, so that the first report is caught too.
  audio_test::LogLines log;
  AudioSource& s = startWith([](AudioSource& a) {
    a.clip = "humm";
    a.playOnStart = true;
  });
  frame();
  EXPECT_FALSE(s.isPlaying());
  s.play();
  s.play();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(engine->audio().voiceCount(), 0u);
  // The start and two calls to play() ask for the unknown clip, yet its name is logged a single
  // time.
  EXPECT_EQ(audio_test::countOf(log.text(), "humm"), 1u) << log.text();
}

struct SwitchBackCase {
  const char* name;
  std::function<void(AudioSource&, bool)> switchTo;
};

TEST_F(AudioSourceTest, ASourceThatPlaysOnStartPlaysAgainEachTimeItIsSwitchedBackOn) {
  const SwitchBackCase cases[] = {
      {"object", [](AudioSource& s, bool on) { s.gameObject().setActive(on); }},
      {"component", [](AudioSource& s, bool on) { s.setEnabled(on); }},
  };
  for (const SwitchBackCase& c : cases) {
    SCOPED_TRACE(c.name);
    scenes = SceneList();
    AudioSource& s = startWith([](AudioSource& a) {
      a.clip = "tune";
      a.loop = true;
      a.playOnStart = true;
    });
    frame();
    ASSERT_TRUE(s.isPlaying());
    c.switchTo(s, false);
    frame();
    EXPECT_FALSE(s.isPlaying());
    c.switchTo(s, true);
    // No frame is run in between: unlike at its first start, a source switched back on plays at
    // once.
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(engine->audio().voiceCount(), 1u) << "one voice, started over";
  }
}

TEST_F(AudioSourceTest, ASourceSwitchedOffBeforeItsStartWaitsForItAndOthersStaySilent) {
  AudioSource* quiet = nullptr;
  AudioSource& s = startWith([&quiet](AudioSource& a) {
    a.clip = "tune";
    a.playOnStart = true;
    quiet = &a.gameObject().scene().create("Quiet").add<AudioSource>();
    quiet->clip = "tick";
  });
  s.gameObject().setActive(false);
  s.gameObject().setActive(true);
  EXPECT_FALSE(s.isPlaying()) << "not before its first frame";
  frame();
  EXPECT_TRUE(s.isPlaying());
  // Being switched back on and reaching the first frame are two chances to start; a count of 1
  // shows that only one was taken.
  EXPECT_EQ(engine->audio().voiceCount(), 1u) << "started once";
  quiet->gameObject().setActive(false);
  quiet->gameObject().setActive(true);
  EXPECT_FALSE(quiet->isPlaying()) << "without playOnStart a source waits to be asked";
}

}  // namespace
}  // namespace bd::audio
