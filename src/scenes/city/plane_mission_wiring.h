#pragma once

#include "engine/core/scene.h"
#include "game/missions/plane_mission.h"

namespace bd::scenes {

struct CityPlaces;
struct OnFootHud;
struct PlayerCast;

struct PlaneMissionScene {
  const CityPlaces& places;
  const PlayerCast& cast;
  const OnFootHud& onFoot;
  GameObject& canvas;
};

// The plane's controller, propeller and camera, the rings' scores, the plane's controls and the
// mission in the volume beside the parked plane, which the offer, the way out and the controls
// are bound to.
game::PlaneMission& addPlaneMission(Scene& scene, const PlaneMissionScene& from);

}  // namespace bd::scenes
