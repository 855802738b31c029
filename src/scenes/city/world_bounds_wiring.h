#pragma once

#include "engine/core/scene.h"
#include "game/missions/plane_mission.h"
#include "game/on_foot/game_menu.h"
#include "game/on_foot/world_bounds.h"

namespace bd::scenes {

// The safety net that brings the player's things back from under the ground or from past the
// city's walls, with its line on the interface's canvas. Built after the in-game menu, whose
// reset places it uses, and the plane mission.
game::WorldBounds& addWorldBounds(Scene& scene, GameObject& canvas, game::GameMenu& menu,
                                  game::PlaneMission& plane);

}  // namespace bd::scenes
