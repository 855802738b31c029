/*
 * Builds a mode's text from two lookups, the seat first and then the errand.
 */
#include "game/hud/player_mode.h"

namespace bd::game {

namespace {

const char* seatName(Seat seat) {
  switch (seat) {
    case Seat::OnFoot:
      return "on foot";
    case Seat::Car:
      return "car";
    case Seat::JetPack:
      return "jetpack";
    case Seat::Plane:
      return "plane";
  }
  // Reached only by a value outside the enum, which reads as on foot.
  return "on foot";
}

const char* errandName(Errand errand) {
  switch (errand) {
    case Errand::None:
      return "";
    case Errand::Race:
      return "race";
    case Errand::Parkour:
      return "parkour";
    case Errand::CupMission:
      return "cup mission";
    case Errand::PlaneMission:
      return "plane mission";
  }
  return "";
}

}  // namespace

std::string PlayerMode::name() const {
  std::string text = seatName(seat);
  // Without an errand no comma is added; Plane with PlaneMission gives "plane, plane mission".
  if (errand != Errand::None) {
    text += std::string(", ") + errandName(errand);
  }
  return text;
}

}  // namespace bd::game
