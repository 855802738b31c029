#include "game/hud/ui_anim.h"

#include "engine/core/engine.h"
#include "game/hud/sprite_frames.h"

namespace bd::game {

namespace {
constexpr float kClockRate = 0.7f;  // per second
constexpr float kWrapAt = 1.9f;
constexpr int kLastFrame = 17;
}  // namespace

void UIAnim::onStart() {
  nimage = gameObject().get<ui::Image>();
  warnIfShort(gameObject(), "UIAnim", sprites, kLastFrame + 1);
  showFrame(nimage, sprites, 0);
}

void UIAnim::onFrame() {
  if (loopTime > kWrapAt) {
    loopTime = 0.0f;
    return;
  }
  loopTime += kClockRate * engine().clock().delta();
  // Frame k is up from k tenths on the clock; below the first tenth the image keeps what it has.
  for (int frame = kLastFrame; frame >= 1; --frame) {
    if (loopTime >= tenths(frame)) {
      showFrame(nimage, sprites, frame);
      return;
    }
  }
}

}  // namespace bd::game
