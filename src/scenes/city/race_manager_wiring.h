#pragma once

#include "engine/core/scene.h"
#include "game/missions/race_manager.h"

namespace bd::scenes {

struct DrivingHud;
struct PlayerCars;
struct RaceSetup;

// The city's race manager, wired to the race course, the parkour run, their controls and the
// player's cars; the buttons that start and steer its missions call it when pressed.
game::RaceManager& addRaceManager(Scene& scene, const RaceSetup& race, const PlayerCars& cars,
                                  const DrivingHud& driving);

}  // namespace bd::scenes
