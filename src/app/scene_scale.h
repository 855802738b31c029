#pragma once

#include "app/desktop_settings.h"
#include "engine/render/render_scale_control.h"

namespace bd::app {

// The render scale of each frame, from the setting: the fixed share, or the automatic one that
// follows the frame times, which the screen's size and the platform decide between when the
// setting leaves it to them.
class SceneScale {
 public:
  // Over this many pixels a screen's pixels cost more than the frame can spare.
  static constexpr long kLargeScreenPixels = 1'500'000;
  // The automatic scale's lowest on the desktop; in the browser one pixel per CSS pixel.
  static constexpr float kLowestAutomatic = 0.5f;

  SceneScale(RenderScaleSetting setting, int refreshHz, bool inBrowser);

  // The scale for the next frame on a screen of `pixelsW` x `pixelsH` drawable pixels, whose
  // width in the platform's units (CSS pixels in the browser) is `pointsW`.
  float next(int pixelsW, int pixelsH, int pointsW);
  // What the last frame took to make, in milliseconds.
  void frameTook(float ms);

  bool automatic() const { return automatic_; }

 private:
  RenderScaleSetting setting_;
  bool inBrowser_;
  bool automatic_ = false;
  render::RenderScaleControl control_;
};

// True in the browser build.
bool inBrowser();

}  // namespace bd::app
