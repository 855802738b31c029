#pragma once

#include "engine/core/scene.h"
#include "game/front_end/rate_manager.h"

namespace bd::scenes {

// The rate prompt and its press counter, for the whole run: the manager keeps itself across scene
// loads, and the hidden prompt sits on a canvas of its own under it, so that a prompt shown by a
// play button that also leaves the scene is still there in the next one. When the manager of an
// earlier scene is still there, that one is returned and nothing is added; bind the play buttons
// to what this returns:
//
//   ui::bindOperation(continueButton.onClick, addRatePrompt(scene), "ClickPlay");
game::RateManager& addRatePrompt(Scene& scene);

}  // namespace bd::scenes
