#include "engine/render/render_scale_control.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace bd::render {
namespace {

constexpr float kBudget = 16.7f;

// Frames from a model of the game: a fixed part and a part that goes with the scene's pixels,
// with a wobble of a few per cent either way from frame to frame.
struct FrameModel {
  float fixedMs;
  float pixelsMsAtFull;
  float wobble = 0.03f;
  int frame = 0;

  float next(float scale) {
    const float sign = (frame++ % 2 == 0) ? 1.0f : -1.0f;
    return (fixedMs + pixelsMsAtFull * scale * scale) * (1.0f + sign * wobble);
  }
};

// Plays `frames` frames of the model; counts the times the scale turned from going down to
// going up or back.
struct Played {
  float scale;
  int changes;
  int turns;
};
Played play(RenderScaleControl& control, FrameModel& model, int frames) {
  Played played{control.scale(), 0, 0};
  int lastDirection = 0;
  for (int i = 0; i < frames; ++i) {
    const float before = control.scale();
    if (control.frameTook(model.next(control.scale()))) {
      ++played.changes;
      const int direction = control.scale() > before ? 1 : -1;
      if (lastDirection != 0 && direction != lastDirection) {
        ++played.turns;
      }
      lastDirection = direction;
    }
  }
  played.scale = control.scale();
  return played;
}

TEST(RenderScaleControl, SlowFramesLowerTheScaleUntilTheFrameFits) {
  RenderScaleControl control(kBudget, 0.5f, 1.0f);
  FrameModel model{4.0f, 36.0f};  // 40 ms at full scale
  const Played played = play(control, model, 600);
  EXPECT_LT(played.scale, 1.0f);
  const float settled = model.fixedMs + model.pixelsMsAtFull * played.scale * played.scale;
  EXPECT_LE(settled, kBudget * RenderScaleControl::kTooSlow);
  EXPECT_EQ(played.turns, 0) << "it went down and back up";
  // The first slow window already asks for several steps: it does not crawl down one a window.
  RenderScaleControl fresh(kBudget, 0.5f, 1.0f);
  FrameModel again{4.0f, 36.0f};
  play(fresh, again, RenderScaleControl::kWindow);
  EXPECT_LE(fresh.scale(), 0.8f);
}

TEST(RenderScaleControl, OneSlowFrameInAWindowMovesNothing) {
  RenderScaleControl control(kBudget, 0.5f, 1.0f);
  for (int i = 0; i < 10 * RenderScaleControl::kWindow; ++i) {
    EXPECT_FALSE(control.frameTook(i % RenderScaleControl::kWindow == 7 ? 200.0f : 14.0f));
  }
  EXPECT_FLOAT_EQ(control.scale(), 1.0f);
}

TEST(RenderScaleControl, FastFramesRaiseItAgainOneStepAtATime) {
  RenderScaleControl control(kBudget, 0.5f, 1.0f);
  FrameModel slow{4.0f, 60.0f};
  play(control, slow, 300);
  ASSERT_FLOAT_EQ(control.scale(), 0.5f);
  // The load goes: at 0.5 the frame is 5 ms, room for every step up to full.
  FrameModel fast{2.0f, 10.0f};
  float last = control.scale();
  for (int i = 0; i < 40 * RenderScaleControl::kWindow; ++i) {
    if (control.frameTook(fast.next(control.scale()))) {
      EXPECT_NEAR(control.scale() - last, RenderScaleControl::kStep, 1e-4f);
      last = control.scale();
    }
  }
  EXPECT_FLOAT_EQ(control.scale(), 1.0f);
}

// A frame whose time sits at the budget at the scale it reached: no step either way fits both
// thresholds, so it settles and stays, wobble and all, for a minute of frames.
TEST(RenderScaleControl, AFrameHoveringAtTheBudgetDoesNotPump) {
  struct Case {
    float fixedMs, pixelsMsAtFull, wobble;
  };
  for (const Case c : {Case{4.0f, 18.0f, 0.03f}, Case{2.0f, 30.0f, 0.06f}, Case{6.0f, 14.0f, 0.08f},
                       Case{1.0f, 16.0f, 0.05f}}) {
    RenderScaleControl control(kBudget, 0.5f, 1.0f);
    FrameModel model{c.fixedMs, c.pixelsMsAtFull, c.wobble};
    const Played played = play(control, model, 3600);
    EXPECT_EQ(played.turns, 0) << c.fixedMs << " + " << c.pixelsMsAtFull;
    EXPECT_LE(played.changes, 4) << c.fixedMs << " + " << c.pixelsMsAtFull;
  }
  // A time that wobbles about the budget whatever the scale (the display's pace under vsync).
  RenderScaleControl control(kBudget, 0.5f, 1.0f);
  FrameModel paced{kBudget, 0.0f, 0.05f};
  EXPECT_EQ(play(control, paced, 3600).changes, 0);
}

TEST(RenderScaleControl, TheScaleStaysBetweenItsFloorAndCeiling) {
  RenderScaleControl control(kBudget, 0.4f, 0.9f);
  EXPECT_FLOAT_EQ(control.scale(), 0.9f);
  FrameModel hopeless{30.0f, 100.0f};
  play(control, hopeless, 600);
  EXPECT_FLOAT_EQ(control.scale(), 0.4f);
  FrameModel idle{0.5f, 1.0f};
  play(control, idle, 3000);
  EXPECT_FLOAT_EQ(control.scale(), 0.9f);
  // A browser whose pixel ratio changes: the floor rises over the scale and takes it along.
  control.setLimits(0.95f, 1.0f);
  EXPECT_FLOAT_EQ(control.scale(), 0.95f);
  control.setLimits(0.5f, 0.6f);
  EXPECT_FLOAT_EQ(control.scale(), 0.6f);
}

TEST(RenderScaleControl, TimesThatAreNoTimesAreLeftOut) {
  RenderScaleControl control(kBudget, 0.5f, 1.0f);
  for (int i = 0; i < 3 * RenderScaleControl::kWindow; ++i) {
    EXPECT_FALSE(control.frameTook(std::nanf("")));
    EXPECT_FALSE(control.frameTook(-5.0f));
    EXPECT_FALSE(control.frameTook(INFINITY));
  }
  EXPECT_FLOAT_EQ(control.scale(), 1.0f);
}

}  // namespace
}  // namespace bd::render
