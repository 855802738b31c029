#pragma once

#include "engine/core/scene.h"
#include "game/missions/lap_ghost.h"
#include "game/missions/race_manager.h"
#include "scenes/cast.h"

namespace bd::scenes {

// The see-through copy of the chosen car that drives the kept best lap in a race, told of the
// race by the manager.
game::LapGhost& addLapGhost(Scene& scene, game::RaceManager& manager, const Cast& roster);

}  // namespace bd::scenes
