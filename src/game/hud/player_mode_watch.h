#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/hud/player_mode.h"
#include "game/missions/plane_mission.h"
#include "game/missions/race_manager.h"
#include "game/vehicles/getincar.h"
#include "game/vehicles/jet_pack.h"

namespace bd::game {

// Tells the player's mode from the parts that already hold it: the cars' seats, the jetpack's
// flight, the plane mission and the missions of the race manager. Nothing here changes them.
class PlayerModeWatch : public Component {
 public:
  static void describe(TypeBuilder<PlayerModeWatch>& type);

  std::vector<Ref<Getincar>> seats;  // every car's seat
  Ref<JetPack> jetPack;              // flying while it is enabled
  Ref<PlaneMission> plane;
  Ref<RaceManager> missions;

  PlayerMode mode() const;

 private:
  Seat seat() const;
  Errand errand() const;
};

}  // namespace bd::game
