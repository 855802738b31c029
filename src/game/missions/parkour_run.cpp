#include "game/missions/parkour_run.h"

namespace bd::game {

void ParkourRun::start() {
  running_ = true;
  countdown_ = start_;
  elapsed_ = 0.0f;
}

bool ParkourRun::runDown(float seconds) {
  if (!running_) {
    return false;
  }
  countdown_ -= seconds;
  elapsed_ += seconds;
  if (countdown_ > 0.0f) {
    return false;
  }
  countdown_ = 0.0f;
  return true;
}

}  // namespace bd::game
