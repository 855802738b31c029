#pragma once

#include "game/hud/sprite_loop.h"

namespace bd::game {

// A shorter sprite loop that leaves out frames 1, 6 and 8 and starts over as soon as it reaches
// frame 10.
class UIAnimTwo : public SpriteLoop {
 public:
  UIAnimTwo();

 protected:
  // Goes through the steps whose thresholds the clock has reached, in order.
  void showClock() override;
};

}  // namespace bd::game
