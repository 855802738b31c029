#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/widgets.h"

namespace bd {
class Scene;
}

namespace bd::adnet {

// The stand-in network's full-screen ad: a picture over every canvas, the seconds left, and a
// close button. The network runs the countdown; the overlay shows it and notes the close.
class AdOverlay : public Component {
 public:
  static constexpr int kSortOrder = 30000;  // above every canvas of the game

  // Builds the overlay in `scene`, on top of everything, with `seconds` on its countdown.
  static AdOverlay& open(Scene& scene, bool rewarded, double seconds);

  bool rewarded = false;
  Ref<ui::TextLabel> countdownText;
  Ref<ui::Button> closeButton;

  // Bound to the close button: the overlay goes at once; the network reports the close.
  void Close();

  bool closeRequested() const { return closeRequested_; }
  float secondsLeft() const { return secondsLeft_; }
  bool finished() const { return finished_; }
  void showSecondsLeft(double seconds);
  void finish();
  static void describe(TypeBuilder<AdOverlay>& type);

 private:
  float secondsLeft_ = 0.0f;
  bool finished_ = false;
  bool closeRequested_ = false;
};

}  // namespace bd::adnet
