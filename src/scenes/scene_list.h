#pragma once

#include "engine/core/scene_list.h"

namespace bd::scenes {

// "MainMenu" at index 0, "SelectionMenu" at 1, "SampleScene" at 2.
SceneList gameScenes();

void buildMainMenu(Scene& scene);
void buildSelectionMenu(Scene& scene);
void buildCity(Scene& scene);

}  // namespace bd::scenes
