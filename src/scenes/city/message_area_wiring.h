#pragma once

#include "engine/core/scene.h"
#include "game/hud/message_area.h"
#include "game/missions/plane_mission.h"
#include "game/missions/race_manager.h"
#include "game/on_foot/game_menu.h"
#include "game/on_foot/world_bounds.h"

namespace bd::scenes {

struct DrivingHud;
struct OnFootHud;
struct PlayerCars;
struct RaceHud;

// Every label that says something for a while, and the parts that tell the player's mode.
struct MessageAreaParts {
  GameObject& canvas;
  const OnFootHud& onFoot;
  const DrivingHud& driving;
  const RaceHud& race;
  const game::GameMenu& menu;
  const game::WorldBounds& bounds;
  const PlayerCars& cars;
  GameObject* jetPack;
  game::PlaneMission& plane;
  game::RaceManager& missions;
};

// The city's one message area, "MessageArea" on the interface's canvas, with the game's hints,
// results and notices moved into it.
game::MessageArea& addMessageArea(Scene& scene, const MessageAreaParts& parts);

}  // namespace bd::scenes
