#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/widgets.h"
#include "game/hud/map_edge_arrow.h"
#include "game/missions/race_manager.h"
#include "game/missions/race_standings.h"
#include "game/missions/racerai.h"

namespace bd::game {

// The player's place among the street race's cars ("2/4") and the time to the car ahead, or the
// lead over the car behind for the leader, on screen from the race's set-up to its end; and the
// mini-map's arrow towards the checkpoint the player's car heads for.
//
// The player's car is the race manager's, ranked by the checkpoints it has passed; the racers by
// their route's progress. Which is ahead is `RaceStandings`'s rule.
class RacePositionBoard : public Component {
 public:
  static void describe(TypeBuilder<RacePositionBoard>& type);

  Ref<RaceManager> race;
  std::vector<Ref<Racerai>> racers;
  std::vector<Ref<GameObject>> checkpoints;  // in route order, the finish last
  Ref<GameObject> board;                     // shown during a race, with the read-outs on it
  Ref<ui::TextLabel> placeText;
  Ref<ui::TextLabel> gapText;
  Ref<MapEdgeArrow> nextCheckpoint;
  ui::Colour behindColour{1.0f, 1.0f, 1.0f, 1.0f};
  ui::Colour leadColour{0.45f, 1.0f, 0.45f, 1.0f};

  // The player's place, 1 for the leader, 0 with no race on.
  int32_t playerPlace() const;
  // Seconds behind the car ahead; for the leader, less than nothing by its lead.
  float playerGap() const;

  void onFrame() override;

 private:
  CarCont* playerCar() const;
  void startRace();
  std::vector<RaceProgress> progressNow() const;
  void showGap();
  void pointAtNextCheckpoint(const CarCont& car);

  std::optional<RaceStandings> standings_;
  float raceTime_ = 0.0f;
};

}  // namespace bd::game
