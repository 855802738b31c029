/*
 * Lists the scenes by name with the function that builds each, and hands the engine its pictures
 * and sounds. The order of the add calls sets the scene indices.
 */
#include "scenes/scene_list.h"

#include "engine/runtime/engine.h"
#include "scenes/art/game_sprites.h"
#include "scenes/sound/game_sounds.h"

namespace bd::scenes {

SceneList gameScenes() {
  SceneList list;
  list.add("MainMenu", buildMainMenu);
  list.add("SelectionMenu", buildSelectionMenu);
  list.add("SampleScene", buildCity);
  return list;
}

void addGameAssets(Engine& engine) {
  art::addGameSprites(engine.sprites());
  sound::addGameSounds(engine.audio());
}

}  // namespace bd::scenes
