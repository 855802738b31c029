/*
 * Scans from frame 17 down to the first whose tenth the clock has reached, so 0.57 shows frame 5.
 */
#include "game/hud/ui_anim.h"

namespace bd::game {

namespace {
constexpr float kClockRate = 0.7f;  // per second
constexpr int kLastFrame = 17;
}  // namespace

UIAnim::UIAnim() : SpriteLoop("UIAnim", kClockRate, kLastFrame + 1) {}

void UIAnim::showClock() {
  for (int frame = kLastFrame; frame >= 1; --frame) {
    if (loopTime >= tenths(frame)) {
      show(frame);
      return;
    }
  }
}

}  // namespace bd::game
