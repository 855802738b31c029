#include "game/front_end/scene_ui.h"

#include "engine/core/engine.h"

namespace bd::game {

void SceneUI::SwitchScene() {
  engine().requestLoad(scene().index() == 0 ? 1 : 0);
}

}  // namespace bd::game
