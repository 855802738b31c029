#pragma once

#include "engine/core/scene_list.h"

namespace bd {
class Engine;
}

namespace bd::scenes {

// "MainMenu" at index 0, "SelectionMenu" at 1, "SampleScene" at 2.
SceneList gameScenes();
// The game's pictures and sounds, given to the engine at start-up: before the window opens and
// before anything plays.
void addGameAssets(Engine& engine);

void buildMainMenu(Scene& scene);
void buildSelectionMenu(Scene& scene);
void buildCity(Scene& scene);

}  // namespace bd::scenes
