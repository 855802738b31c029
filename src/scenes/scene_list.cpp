#include "scenes/scene_list.h"

namespace bd::scenes {

SceneList gameScenes() {
  SceneList list;
  list.add("MainMenu", buildMainMenu);
  list.add("SelectionMenu", buildSelectionMenu);
  list.add("SampleScene", buildCity);
  return list;
}

}  // namespace bd::scenes
