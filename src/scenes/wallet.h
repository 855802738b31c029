#pragma once

#include "engine/core/scene.h"
#include "game/state/money.h"

namespace bd::scenes {

// The scene's wallet with its balance label in the top right corner.
game::Money& makeWallet(Scene& scene, GameObject& canvas);

}  // namespace bd::scenes
