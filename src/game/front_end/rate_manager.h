#pragma once

#include "engine/core/ref.h"
#include "game/front_end/rate_box.h"
#include "game/front_end/singleton.h"

namespace bd::game {

// Counts the presses of the play buttons and shows the rate prompt on every contToRate-th one.
// The count lives as long as the manager, which with dontDestroy is the whole run.
class RateManager : public Singleton<RateManager> {
 public:
  int contToRate = 0;  // 0 or less: the prompt never shows
  int playCount = 0;
  bool rateOff = false;

  void ClickPlay();

  void setRateBox(RateBox* box) { rateBox = box; }
  static void describe(TypeBuilder<RateManager>& type);

 private:
  Ref<RateBox> rateBox;
};

}  // namespace bd::game
