/*
 * Chooses the render scale of each frame and learns from how long frames take. next() settles the
 * mode and the limits before a frame is drawn; frameTook() then passes the time on, but only if
 * that last choice was automatic.
 */
#include "app/scene_scale.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace bd::app {

bool inBrowser() {
#ifdef __EMSCRIPTEN__
  return true;
#else
  return false;
#endif
}

namespace {

// At 60 Hz a frame has about 16.7 ms. A rate of zero or less counts as 1, which avoids dividing by
// zero.
float budgetMs(int refreshHz) {
  return 1000.0f / static_cast<float>(std::max(refreshHz, 1));
}

}  // namespace

SceneScale::SceneScale(RenderScaleSetting setting, int refreshHz, bool inBrowser)
    : setting_(setting),
      inBrowser_(inBrowser),
      control_(budgetMs(refreshHz), kLowestAutomatic, 1.0f) {}

float SceneScale::next(int pixelsW, int pixelsH, int pointsW) {
  using Mode = RenderScaleSetting::Mode;
  if (setting_.mode == Mode::Fixed) {
    automatic_ = false;
    return setting_.fixed;
  }
  const long pixels = static_cast<long>(pixelsW) * pixelsH;
  // 1920 x 1080 is 2,073,600 pixels, over the limit, while 1280 x 720 is 921,600 and keeps full
  // scale on the desktop.
  automatic_ = setting_.mode == Mode::Automatic || inBrowser_ || pixels > kLargeScreenPixels;
  if (!automatic_) {
    return 1.0f;
  }
  // A page's pixel ratio can change (the page zoomed, the window moved to another screen).
  const float floor =
      inBrowser_ && pixelsW > 0
          ? std::min(1.0f, static_cast<float>(pointsW) / static_cast<float>(pixelsW))
          : kLowestAutomatic;
  // In the browser, 800 points across 1600 pixels give a lowest scale of 0.5.
  control_.setLimits(floor, 1.0f);
  return control_.scale();
}

void SceneScale::frameTook(float ms) {
  if (automatic_ && control_.frameTook(ms)) {
    spdlog::debug("the automatic render scale is now {:.2f}", control_.scale());
  }
}

}  // namespace bd::app
