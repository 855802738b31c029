/*
 * Starts a parkour run and moves its countdown and elapsed time together while it is on.
 */
#include "game/missions/parkour_run.h"

namespace bd::game {

void ParkourRun::start() {
  running_ = true;
  countdown_ = start_;
  elapsed_ = 0.0f;
}

void ParkourRun::runDown(float seconds) {
  if (running_) {
    countdown_ -= seconds;
    elapsed_ += seconds;
  }
}

}  // namespace bd::game
