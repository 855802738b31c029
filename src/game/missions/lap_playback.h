#pragma once

#include "game/state/best_lap.h"

namespace bd::game {

// The pose a fraction `along` of the way from `from` to `to`, turning the short way round.
LapPose posesBetween(const LapPose& from, const LapPose& to, float along);

// Where a recorded lap's car is at a moment of the race: between the two poses either side of
// it; at the first pose before go and at the last after the finish. The lap must hold two poses
// or more, as every lap that reads does.
LapPose poseOnLap(const RecordedLap& lap, float raceSeconds);

}  // namespace bd::game
