#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace bd::game {

// Turns the walking player's body left and right with the horizontal pointer drag, so that the
// walking directions follow the view.
class CameraCont : public Component {
 public:
  float sens = 0.0f;  // degrees of turn per unit of pointer axis per second
  Ref<GameObject> body;

  static void describe(TypeBuilder<CameraCont>& type);
  void onFrame() override;

  // Kept within -80..80 degrees from the vertical drag; nothing is tilted by it.
  float pitch() const { return pitch_; }

 private:
  float pitch_ = 0.0f;
};

}  // namespace bd::game
