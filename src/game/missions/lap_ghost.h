#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/missions/lap_recorder.h"
#include "game/state/best_lap.h"

namespace bd::game {

class RaceManager;

// The player's fastest won lap, kept in the saved game, driven again in every later race by a
// see-through copy of the car: `ghost`, a model alone (nothing solid, no racer), shown only while
// a race is set up or running and only when a kept lap reads. Meanwhile the lap being driven is
// recorded; a win faster than the kept lap replaces it.
class LapGhost : public Component {
 public:
  static void describe(TypeBuilder<LapGhost>& type);

  Ref<RaceManager> race;
  Ref<GameObject> ghost;
  // Seconds of the kept lap, as this race read it or a win here stored it; 0 with none.
  float bestLapTime = 0.0f;

  // The race manager's word that the player crossed the finish first, `raceSeconds` after go.
  void raceWon(float raceSeconds);

  void onStart() override;
  void onLateFrame() override;

 private:
  void setUpRace();
  void showGhost(bool shown);
  std::optional<LapPose> carPose() const;

  LapRecorder recorder_;
  std::optional<RecordedLap> kept_;
  bool racing_ = false;
  float lastSeconds_ = 0.0f;
};

}  // namespace bd::game
