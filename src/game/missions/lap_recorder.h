#pragma once

#include <optional>

#include "game/state/best_lap.h"

namespace bd::game {

// Keeps the player's lap as it is driven: a pose every `interval` of race time, each worked out
// between the two frames either side of its moment, so that the frame rate does not shift it.
class LapRecorder {
 public:
  static constexpr float kInterval = 0.2f;  // five poses a second

  // A fresh lap, its first pose the first one offered.
  void start();
  // The car at a moment of the race; earlier moments than the last one offered are passed over.
  void offer(float raceSeconds, const LapPose& pose);
  // The lap ended at the finish here; nullopt when nothing was offered or the lap ran past what
  // the stored form holds.
  std::optional<RecordedLap> finish(float raceSeconds, const LapPose& pose);

 private:
  RecordedLap lap_;
  LapPose last_;
  float lastSeconds_ = 0.0f;
  bool started_ = false;
  bool overflowed_ = false;
};

}  // namespace bd::game
