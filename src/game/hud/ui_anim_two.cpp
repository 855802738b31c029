#include "game/hud/ui_anim_two.h"

namespace bd::game {

namespace {
constexpr float kTwoClockRate = 0.5f;  // per second
// The frames in the order they come up; each shows from its number of tenths on the clock.
constexpr int kFrames[] = {2, 3, 4, 5, 7, 9, 10};
constexpr int kRestartFrame = 10;
}  // namespace

UIAnimTwo::UIAnimTwo() : SpriteLoop("UIAnimTwo", kTwoClockRate, kRestartFrame + 1) {}

void UIAnimTwo::showClock() {
  for (int frame : kFrames) {
    if (loopTime < tenths(frame)) {
      return;
    }
    show(frame);
    if (frame == kRestartFrame) {
      loopTime = 0.0f;
    }
  }
}

}  // namespace bd::game
