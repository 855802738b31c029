#pragma once

#include "engine/core/scene.h"
#include "game/front_end/save_notice.h"

namespace bd::scenes {

// The line at the bottom of the screen that tells of a saved game kept aside or not saving. It
// lasts the run, so a later visit to the menu does not tell it again.
game::SaveNotice& addSaveNotice(Scene& scene);

}  // namespace bd::scenes
