/*
 * Logs a greeting from the language table on start and, when asked, switches scenes: from scene 0
 * to 1, and from any other back to 0.
 */
#include "game/front_end/scene_ui.h"

#include <spdlog/spdlog.h>

#include "engine/core/type_builder.h"
#include "engine/runtime/engine.h"
#include "game/front_end/game_multi_lang.h"

namespace bd::game {

void SceneUI::describe(TypeBuilder<SceneUI>& type) {
  type.operation("SwitchScene", &SceneUI::SwitchScene);
}

void SceneUI::onStart() {
  spdlog::info("{}", GameMultiLang::GetTraduction("HELLO"));
}

void SceneUI::SwitchScene() {
  engine().requestLoad(scene().index() == 0 ? 1 : 0);
}

}  // namespace bd::game
