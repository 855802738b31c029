#pragma once

#include <string>

namespace bd::game {

// What the player moves in.
enum class Seat { OnFoot, Car, JetPack, Plane };

// The mission the player is in, if any.
enum class Errand { None, Race, Parkour, CupMission, PlaneMission };

// The player's mode: what the screen is about. A change of either part is a change of mode.
struct PlayerMode {
  Seat seat = Seat::OnFoot;
  Errand errand = Errand::None;

  bool operator==(const PlayerMode&) const = default;
  // "car", "car, race", "jetpack, cup mission": for scripts and the log.
  std::string name() const;
};

}  // namespace bd::game
