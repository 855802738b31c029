#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace bd::game {

// Keeps the mini-map camera above the player at its own height, looking straight down with the
// top of the picture along the player's heading.
class MiniMapCamera : public Component {
 public:
  Ref<GameObject> player;

  static void describe(TypeBuilder<MiniMapCamera>& type);
  // After every frame update, so that the map shows where the player ended the frame.
  void onLateFrame() override;
};

}  // namespace bd::game
