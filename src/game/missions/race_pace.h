#pragma once

#include <vector>

#include "game/missions/race_line.h"

namespace bd::game {

// What a racer's car can do: how fast it goes on the straight, how hard it speeds up and slows
// down, and how hard it may be pushed across the way it goes in a corner before it runs wide.
struct PaceLimits {
  float topSpeed = 25.0f;     // metres per second
  float acceleration = 5.0f;  // metres per second squared
  float braking = 8.0f;       // metres per second squared
  float cornerGrip = 10.0f;   // metres per second squared, across the way it goes
};

// Mild catch-up, so that a race stays a race: a racer far ahead of the player eases off and one
// far behind pushes, by no more than the given shares of its speed.
struct CatchUp {
  float slack = 50.0f;   // metres either way within which it drives its own race
  float reach = 150.0f;  // metres past the slack over which it comes to the whole share
  float easeOff = 0.03f;
  float push = 0.06f;

  // What its speed is multiplied by, `ahead` metres ahead of the player (behind when negative).
  float factor(float ahead) const;
};

// The speed a racer holds along its line: the top speed on the straight, a corner taken at what
// its turn allows, braked for before it so that it is down to that speed on the way in, and
// accelerated out of after it.
class RacePace {
 public:
  // A corner's turn is taken as spread over this much of the line, as a car rounds a kerb's
  // corner on an arc rather than on the spot: a right angle is an arc of about 15 m radius.
  static constexpr float kCornerReach = 24.0f;
  static constexpr float kSampleStep = 1.0f;  // metres between the speeds worked out

  RacePace() = default;
  RacePace(const RaceLine& line, const PaceLimits& limits);

  // The fastest it may go at `along` and still make every corner ahead.
  float limitAt(float along) const;
  // Its speed `dt` seconds on from `speed` at `along`: up to the limit (times `scale`), no faster
  // than it accelerates.
  float nextSpeed(float along, float speed, float dt, float scale = 1.0f) const;
  // A lap from a standing start at the line's start with nothing in the way, in seconds.
  float lapTime() const;

 private:
  float cornerSpeed(const RaceLine& line, float along) const;

  PaceLimits limits_;
  float length_ = 0.0f;
  std::vector<float> limit_;  // at every sample step along the line
};

}  // namespace bd::game
