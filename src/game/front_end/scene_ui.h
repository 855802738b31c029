#pragma once

#include "engine/core/component.h"

namespace bd::game {

// A button handler that switches between the first two scenes of the scene list.
class SceneUI : public Component {
 public:
  void SwitchScene();

  static void describe(TypeBuilder<SceneUI>& type);
  // Greets in the log, in the chosen language.
  void onStart() override;
};

}  // namespace bd::game
