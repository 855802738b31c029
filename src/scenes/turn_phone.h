#pragma once

#include "engine/core/scene.h"
#include "game/hud/turn_phone_notice.h"

namespace bd::scenes {

// The notice over everything that stops the game while the screen stands upright.
game::TurnPhoneNotice& addTurnPhoneNotice(Scene& scene);

}  // namespace bd::scenes
