#pragma once

#include "engine/core/component.h"
#include "engine/core/published.h"

namespace bd::game {

// What the player's car and the jetpack meet in the mission volumes, told to whoever runs the
// city's missions. The vehicles know only this; the mission manager, a folder above them,
// implements it and publishes itself here when it loads.
class MissionZones : public Component {
 public:
  static Published<MissionZones> instance;  // the one of the scene that loaded last

  // The car at the race finish, having passed the checkpoint before it.
  virtual void carReachedRaceFinish() = 0;
  virtual void carTouchedParkourLoss() = 0;
  virtual void carReachedParkourFinish() = 0;
  // The jetpack flew into a cup of the cup mission.
  virtual void cupCollected() = 0;
};

}  // namespace bd::game
