#include "game/missions/parkour_run.h"

namespace bd::game {

void ParkourRun::start() {
  running_ = true;
  countdown_ = start_;
}

void ParkourRun::runDown(float seconds) {
  if (running_) {
    countdown_ -= seconds;
  }
}

}  // namespace bd::game
