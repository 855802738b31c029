#pragma once

#include "engine/core/scene.h"
#include "game/hud/race_position_board.h"
#include "game/missions/race_manager.h"
#include "game/on_foot/mini_map_camera.h"

namespace bd::scenes {

struct CityPlaces;
struct RaceSetup;

struct RacePositionsScene {
  GameObject& canvas;
  game::RaceManager& race;
  const RaceSetup& course;
  const CityPlaces& places;
  game::MiniMapCamera& map;
};

// The player's place and gap during a street race, beside the lap timer, and the mini-map's
// arrow towards the next checkpoint.
game::RacePositionBoard& addRacePositions(Scene& scene, const RacePositionsScene& from);

}  // namespace bd::scenes
