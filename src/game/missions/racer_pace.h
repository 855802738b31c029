#pragma once

#include <cstddef>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/nav/nav_agent.h"
#include "game/missions/race_line.h"
#include "game/missions/race_pace.h"

namespace bd::game {

// The race pace of one computer-driven racer: beside its `Racerai`, which picks where the racer
// heads, this sets how fast its navigation agent may go, frame by frame. When the racer is shown
// it lays its line from its start place through its route points along the roads it drives, and
// works out the speed each point of it allows (braking before a corner, accelerating out of it);
// while racing it also eases off or pushes a little when far ahead of or behind the player.
// The agent's own acceleration is the grip that it turns and brakes with, so it follows.
class RacerPace : public Component {
 public:
  static void describe(TypeBuilder<RacerPace>& type);

  float topSpeed = 25.0f;     // metres per second
  float acceleration = 5.0f;  // metres per second squared
  float braking = 8.0f;       // metres per second squared
  float cornerGrip = 10.0f;   // metres per second squared
  float easeOff = 0.03f;      // at most this share slower, far ahead of the player
  float push = 0.06f;         // at most this share faster, far behind

  // How far along its line it is, and how long the line is, in metres.
  float along() const { return along_; }
  float lapLength() const { return line_.length(); }
  // A lap from a standing start at this pace, with nothing in the way.
  float lapTime() const { return pace_.lapTime(); }

  void onEnable() override;
  void onFrame() override;

 private:
  void layLine();
  // Its speed's factor for where it is against the player; 1 while no race is on.
  float catchUpFactor();

  Ref<nav::NavAgent> agent_;
  RaceLine line_;
  RacePace pace_;
  size_t leg_ = 0;
  size_t playerLeg_ = 0;
  float along_ = 0.0f;
  float given_ = 0.0f;  // the speed last given to the agent
};

}  // namespace bd::game
