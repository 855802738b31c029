#include "game/hud/ui_anim_two.h"

#include "engine/core/engine.h"
#include "game/hud/sprite_frames.h"

namespace bd::game {

namespace {
constexpr float kClockRate = 0.5f;  // per second
constexpr float kWrapAt = 1.9f;
// The frames in the order they come up; each shows from its number of tenths on the clock.
constexpr int kFrames[] = {2, 3, 4, 5, 7, 9, 10};
constexpr int kRestartFrame = 10;
}  // namespace

void UIAnimTwo::onStart() {
  nimage = gameObject().get<ui::Image>();
  warnIfShort(gameObject(), "UIAnimTwo", sprites, kRestartFrame + 1);
  showFrame(nimage, sprites, 0);
}

void UIAnimTwo::onFrame() {
  if (loopTime > kWrapAt) {
    loopTime = 0.0f;
    return;
  }
  loopTime += kClockRate * engine().clock().delta();
  for (int frame : kFrames) {
    if (loopTime < tenths(frame)) {
      return;
    }
    showFrame(nimage, sprites, frame);
    if (frame == kRestartFrame) {
      loopTime = 0.0f;
    }
  }
}

}  // namespace bd::game
