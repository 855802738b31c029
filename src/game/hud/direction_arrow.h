#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace bd::game {

// A 3D arrow that turns every frame to point its forward axis at `target`, world up kept up.
class DirectionArrow : public Component {
 public:
  Ref<GameObject> target;

  static void describe(TypeBuilder<DirectionArrow>& type);
  void onFrame() override;
};

}  // namespace bd::game
