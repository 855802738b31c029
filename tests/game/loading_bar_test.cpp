/*
 * Steps a loading bar frame by frame and checks its progress, its label, the width of its image
 * and the scene it asks for at the end. SetUp builds a game that has the city scene; a test that
 * wants the full bar to stay in view builds again without it.
 */
#include "game/front_end/loading_bar.h"
#include "game_fixture.h"

namespace bd::testing {
namespace {

using game::LoadingBar;

class LoadingBarTest : public GameFixture {
 protected:
  void SetUp() override { build(true); }
  void build(bool withCity) {
    play(
        [this](Scene& s) {
          bar = &s.create("Bar").add<ui::Image>();
          label = &s.create("Label").add<ui::TextLabel>();
          loading = &s.create("Loading").add<LoadingBar>();
          loading->loadingBar = bar;
          loading->loadingCurrent = label;
          // At 50 points a second the bar needs 100 / 50 = 2 seconds, which is 120 frames.
          loading->LoadingSpeed = 50.0f;
        },
        withCity);
  }
  ui::Image* bar = nullptr;
  ui::TextLabel* label = nullptr;
  LoadingBar* loading = nullptr;
};

TEST_F(LoadingBarTest, FillsInTwoSecondsThenLoadsTheCity) {
  int frameCount = 0;
  // The limit of 500 ends the loop if the city never loads, so the test fails and does not hang.
  while (scene().name() == "Test" && frameCount < 500) {
    EXPECT_LE(loading->progress(), 100.0f);
    // stof stops at the space, so "83 %" reads as 83; before the first frame the label may still
    // be empty.
    const float shown = std::stof(label->text.empty() ? "0" : label->text);
    EXPECT_LE(shown, 100.0f);
    frames(1);
    ++frameCount;
  }
  EXPECT_EQ(scene().name(), "SampleScene");
  // Two seconds at 60 frames a second, give or take a frame of rounding.
  EXPECT_NEAR(frameCount, 120, 1);
}

TEST_F(LoadingBarTest, LabelTruncatesAndBarGrowsToItsFullScale) {
  frames(1);
  const float progress = loading->progress();
  // One frame gives 50 / 60 = 0.83, so the label reads "0 %" and the bar is about 0.0203 wide.
  EXPECT_NEAR(progress, 50.0f / 60.0f, 1e-4f);
  EXPECT_EQ(label->text, std::to_string(static_cast<int>(progress)) + " %");
  EXPECT_NEAR(bar->gameObject().localScale().x, progress / 100.0f * 2.438f, 1e-5f);
  EXPECT_FLOAT_EQ(bar->gameObject().localScale().y, 1.0f);
}

TEST_F(LoadingBarTest, StopsAtExactlyOneHundredAndKeepsAskingForTheCity) {
  build(false);  // no city to load, so the bar stays in view
  // The first frame alone would add about 1667, so only a cap can give exactly 100.
  loading->LoadingSpeed = 100000.0f;
  frames(3);
  EXPECT_EQ(loading->progress(), 100.0f);
  EXPECT_EQ(label->text, "100 %");
  EXPECT_NEAR(bar->gameObject().localScale().x, 2.438f, 1e-5f);
}

TEST_F(LoadingBarTest, StandsStillWhileTheTimeScaleIsZero) {
  // Set before the first frame, so no progress has been made; the label is written all the same.
  engine->clock().timeScale = 0.0f;
  frames(60);
  EXPECT_FLOAT_EQ(loading->progress(), 0.0f);
  EXPECT_EQ(label->text, "0 %");
}

}  // namespace
}  // namespace bd::testing
