#pragma once

#include "game/hud/sprite_loop.h"

namespace bd::game {

// Plays an 18-frame sprite loop. The clock runs a little past the last frame, so frame 17
// lingers before the loop starts over; frame 0 shows only at the start.
class UIAnim : public SpriteLoop {
 public:
  UIAnim();

 protected:
  // Shows the highest frame whose tenths the clock has reached; below the first tenth the image
  // keeps what it has.
  void showClock() override;
};

}  // namespace bd::game
