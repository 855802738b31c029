#include "game/hud/player_mode_watch.h"

#include "engine/core/type_builder.h"

namespace bd::game {

void PlayerModeWatch::describe(TypeBuilder<PlayerModeWatch>& type) {
  type.field("seats", &PlayerModeWatch::seats)
      .field("jetPack", &PlayerModeWatch::jetPack)
      .field("plane", &PlayerModeWatch::plane)
      .field("missions", &PlayerModeWatch::missions)
      .computed("mode", FieldKind::Plain, [](PlayerModeWatch& c) { return c.mode().name(); });
}

PlayerMode PlayerModeWatch::mode() const {
  return {seat(), errand()};
}

// The plane first: its mission does not ask the other seats to let the player go.
Seat PlayerModeWatch::seat() const {
  if (plane && plane->isMission) {
    return Seat::Plane;
  }
  if (jetPack && jetPack->enabled()) {
    return Seat::JetPack;
  }
  for (const Ref<Getincar>& car : seats) {
    if (car && car->carWorked) {
      return Seat::Car;
    }
  }
  return Seat::OnFoot;
}

// A race counts from its set-up at the start line, while the game still waits.
Errand PlayerModeWatch::errand() const {
  if (plane && plane->isMission) {
    return Errand::PlaneMission;
  }
  if (!missions) {
    return Errand::None;
  }
  if (missions->isStart) {
    return Errand::Race;
  }
  if (missions->isParkourStart) {
    return Errand::Parkour;
  }
  if (missions->isJetPackStart) {
    return Errand::CupMission;
  }
  return Errand::None;
}

}  // namespace bd::game
