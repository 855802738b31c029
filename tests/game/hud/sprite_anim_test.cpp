/*
 * Checks two sprite animators that choose an image's frame from a clock, loopTime, which runs at
 * 0.7 per second in one and 0.5 in the other. The fixture is a template, so both share the same
 * scene and sampling, and tests vary the start clock, the number of sprites and the frame length.
 * Sprites are plain names from f0 upwards, so the frame showing can be read straight off the
 * image. Missing sprites must leave the last picture standing.
 */
#include <string>
#include <vector>

#include "../game_fixture.h"
#include "game/hud/ui_anim.h"
#include "game/hud/ui_anim_two.h"

namespace bd::testing {
namespace {

using game::UIAnim;
using game::UIAnimTwo;

std::vector<std::string> frameNames(int count) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) {
    names.push_back("f" + std::to_string(i));
  }
  return names;
}

// An animator on an object with an image, both reachable after `play`.
template <class Animator>
class SpriteAnimTest : public GameFixture {
 protected:
  // With `withImage` false the image pointer is not assigned, so `shownOver` and other reads of it
  // need a build that has an image.
  void build(float startClock, int spriteCount = 18, bool withImage = true) {
    play([=, this](Scene& s) {
      GameObject& object = s.create("Anim");
      if (withImage) {
        image = &object.add<ui::Image>();
      }
      anim = &object.add<Animator>();
      anim->sprites = frameNames(spriteCount);
      anim->loopTime = startClock;
    });
  }
  // Runs until `seconds` have passed and returns each sprite as it came up, without repeats.
  std::vector<std::string> shownOver(float seconds, float dt = 1.0f / 60.0f) {
    std::vector<std::string> shown;
    for (float t = 0.0f; t < seconds; t += dt) {
      frames(1, dt);
      // Only a change is recorded: a sprite held for many steps is listed once, but one that
      // returns after others is listed again.
      if (shown.empty() || shown.back() != image->sprite) {
        shown.push_back(image->sprite);
      }
    }
    return shown;
  }
  ui::Image* image = nullptr;
  Animator* anim = nullptr;
};

using UIAnimTest = SpriteAnimTest<UIAnim>;
using UIAnimTwoTest = SpriteAnimTest<UIAnimTwo>;

// Turns frame indices into sprite names, so an expected run can be written as numbers.
std::vector<std::string> names(std::initializer_list<int> frames) {
  std::vector<std::string> out;
  for (int f : frames) {
    out.push_back("f" + std::to_string(f));
  }
  return out;
}

TEST_F(UIAnimTest, PlaysEveryFrameOnceACycleAndShowsFrameZeroOnlyAtTheStart) {
  build(0.0f);
  // 5.5 s at 0.7 per second is 3.85 on the clock, enough for two cycles that each end just past
  // 1.9. Whatever follows them is cut off before the comparison.
  std::vector<std::string> shown = shownOver(5.5f);
  std::vector<std::string> expected = {"f0"};
  for (int cycle = 0; cycle < 2; ++cycle) {
    for (int f = 1; f <= 17; ++f) {
      expected.push_back("f" + std::to_string(f));
    }
  }
  ASSERT_GE(shown.size(), expected.size());
  shown.resize(expected.size());
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(anim->nimage.get(), image) << "the image of its own object";
}

TEST_F(UIAnimTest, ACycleLastsUntilTheClockPassesOnePointNine) {
  build(0.0f);
  int frameCount = 0;
  float before = 0.0f;
  // Runs until the clock falls, which marks the wrap, leaving its last value ahead of that in
  // `before`. The cap of 1000 frames ends the loop if the clock never wraps.
  do {
    before = anim->loopTime;
    frames(1);
    ++frameCount;
  } while (anim->loopTime >= before && frameCount < 1000);
  EXPECT_EQ(anim->loopTime, 0.0f);
  EXPECT_GT(before, 1.9f);
  // 1.9 / 0.7 seconds of clock, plus the frame that only wraps it.
  EXPECT_NEAR(frameCount, 1.9f / 0.7f * 60.0f + 1.0f, 1.5f);
  EXPECT_EQ(image->sprite, "f17") << "the last frame lingers over the wrap";
}

TEST_F(UIAnimTest, ALongFrameJumpsStraightToFrameSeventeen) {
  build(0.0f);
  frames(1, 2.5f);  // 0 + 0.7 x 2.5 = 1.75
  EXPECT_EQ(image->sprite, "f17");
}

TEST_F(UIAnimTest, TheClockPicksTheFrameAtEachThreshold) {
  struct Case {
    float clock;
    const char* sprite;  // after one frame with the game paused
  };
  const Case cases[] = {
      {0.05f, "f0"},  {0.1f, "f1"},  {0.19f, "f1"}, {0.3f, "f3"}, {0.7f, "f7"},
      {1.69f, "f16"}, {1.7f, "f17"}, {1.9f, "f17"}, {1.95f, "f0"}};  // over 1.9: only the wrap this
                                                                     // frame
  for (const Case& c : cases) {
    build(c.clock);
    // Pausing holds the clock at the case's value, so the sprite depends on the thresholds alone
    // and not on the frame's length.
    engine->clock().timeScale = 0.0f;
    frames(1);
    EXPECT_EQ(image->sprite, c.sprite) << "clock " << c.clock;
  }
}

TEST_F(UIAnimTest, TooFewSpritesOrNoImageStallInsteadOfFailing) {
  build(0.0f, 3);
  shownOver(2.5f);  // clock 1.75: frame 17 is due but missing, so frame 2 stays
  EXPECT_EQ(image->sprite, "f2");
  build(0.0f, 18, false);
  frames(200);
  EXPECT_EQ(anim->nimage.get(), nullptr);
}

TEST_F(UIAnimTwoTest, SkipsFramesOneSixAndEightAndRestartsEveryTwoSeconds) {
  build(0.0f);
  const std::vector<std::string> shown = shownOver(4.5f);
  // Frame 0 shows only until the clock first reaches 0.2; later cycles go from f10 straight to f2.
  // The 4.5 s cover two cycles of 2 s and the first change of a third, at about 4.4 s.
  EXPECT_EQ(shown, names({0, 2, 3, 4, 5, 7, 9, 10, 2, 3, 4, 5, 7, 9, 10, 2}));
}

TEST_F(UIAnimTwoTest, FrameTenResetsTheClockAtOnce) {
  build(0.0f);
  int frameCount = 0;
  // The frame cap keeps the test from hanging if f10 never comes up.
  while (image->sprite != "f10" && frameCount < 1000) {
    frames(1);
    ++frameCount;
  }
  EXPECT_EQ(anim->loopTime, 0.0f);
  EXPECT_NEAR(frameCount, 120, 1) << "1.0 on a clock of 0.5 per second";
  frames(1);
  EXPECT_EQ(image->sprite, "f10") << "kept until the clock reaches 0.2 again";
  EXPECT_GT(anim->loopTime, 0.0f);
}

TEST_F(UIAnimTwoTest, ALongFrameShowsFrameTenAndAStartClockOverOnePointNineOnlyWraps) {
  build(0.0f);
  // 3 s at 0.5 per second puts the clock at 1.5, past the 1.0 of frame 10 but below the 1.9 above
  // which it only wraps.
  frames(1, 3.0f);
  EXPECT_EQ(image->sprite, "f10");
  EXPECT_EQ(anim->loopTime, 0.0f);

  build(2.0f);
  frames(1);
  EXPECT_EQ(image->sprite, "f0");
  EXPECT_EQ(anim->loopTime, 0.0f);
}

TEST_F(UIAnimTwoTest, TooFewSpritesStallInsteadOfFailing) {
  // Six sprites are f0 to f5, so the later frames 7, 9 and 10 have no picture.
  build(0.0f, 6);
  shownOver(1.9f);  // clock 0.95: frame 9 is due but missing, so frame 5 stays
  EXPECT_EQ(image->sprite, "f5");
}

}  // namespace
}  // namespace bd::testing
