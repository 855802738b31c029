#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/widgets.h"

namespace bd::game {

// Keeps the mini-map camera above the player at its own height, looking straight down with the
// top of the picture along the player's heading. The picture fills `frame` on any screen.
class MiniMapCamera : public Component {
 public:
  Ref<GameObject> player;
  Ref<ui::Image> frame;

  static void describe(TypeBuilder<MiniMapCamera>& type);
  // After every frame update, so that the map shows where the player ended the frame.
  void onLateFrame() override;

 private:
  void fitFrame();
};

}  // namespace bd::game
