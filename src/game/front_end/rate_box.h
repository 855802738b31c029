#pragma once

#include "engine/core/component.h"

namespace bd::game {

// The rate prompt: its object is the panel, shown by RateManager and hidden by either answer.
class RateBox : public Component {
 public:
  static constexpr int kThanks = 150;  // money paid for agreeing to rate the game

  void noThanks();
  // Opens the game's store page (the setting rate.store_link), hides the prompt and pays the
  // thanks into the wallet, saved at once. It pays each time: nothing records a rating.
  void rateNow();
  static void describe(TypeBuilder<RateBox>& type);
};

}  // namespace bd::game
