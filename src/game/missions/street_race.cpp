/*
 * Counts a running race's time down and refills it afterwards.
 */
#include "game/missions/street_race.h"

namespace bd::game {

bool StreetRace::runDown(float seconds) {
  if (!running_) {
    return false;
  }
  timeLeft_ -= seconds;
  // Exactly zero counts as out; running_ stays set.
  return timeLeft_ <= 0.0f;
}

void StreetRace::end() {
  running_ = false;
  timeLeft_ = raceTime_;
}

}  // namespace bd::game
