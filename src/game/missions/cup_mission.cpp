/*
 * Resets, judges and words a cup mission, working through references to fields held elsewhere.
 */
#include "game/missions/cup_mission.h"

namespace bd::game {

void CupMission::start() {
  running_ = true;
  timeLeft_ = kTime;
  cups_ = 0;
}

CupMission::Outcome CupMission::settle() {
  if (timeLeft_ <= 0.0f) {
    timeLeft_ = 0.0f;
    return Outcome::Lost;
  }
  // Six cups with 0.5 seconds left is still Running, neither won nor lost.
  if (cups_ >= kCupsToWin && timeLeft_ >= kLeastTimeLeft) {
    return Outcome::Won;
  }
  return Outcome::Running;
}

std::string CupMission::countText() const {
  return std::to_string(cups_) + " / " + std::to_string(kCupsToWin);
}

}  // namespace bd::game
