/*
 * Enters the mission components in the type registry, each under a name spelled out as a string,
 * so renaming a class does not change its registered name. Plain helper classes such as CupMission
 * are not components and have no entry.
 */
#include "game/missions/missions_types.h"

#include "engine/core/type_builder.h"
#include "game/missions/halka.h"
#include "game/missions/key_finder.h"
#include "game/missions/lap_ghost.h"
#include "game/missions/plane_mission.h"
#include "game/missions/race_manager.h"
#include "game/missions/racer_pace.h"
#include "game/missions/racerai.h"
#include "game/missions/teleport.h"

namespace bd::game {

void describeMissionsTypes(TypeRegistry& types) {
  registerType<KeyFinder>(types, "KeyFinder");
  registerType<RaceManager>(types, "RaceManager");
  registerType<Racerai>(types, "Racerai");
  registerType<RacerPace>(types, "RacerPace");
  registerType<Teleport>(types, "Teleport");
  registerType<PlaneMission>(types, "PlaneMission");
  registerType<Halka>(types, "Halka");
  registerType<LapGhost>(types, "LapGhost");
}

}  // namespace bd::game
