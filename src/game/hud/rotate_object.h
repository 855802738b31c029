#pragma once

#include "engine/core/component.h"

namespace bd::game {

// Spins its object about its own y axis by `hiz` × 5 degrees every frame. The step is per frame
// by design, so the spin runs faster at a higher frame rate.
class RotateObject : public Component {
 public:
  float hiz = 0.0f;

  static void describe(TypeBuilder<RotateObject>& type);
  void onFrame() override;
};

}  // namespace bd::game
