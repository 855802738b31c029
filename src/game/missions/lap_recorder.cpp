/*
 * Resamples a lap driven at any frame rate onto a fixed grid: pose n stands for n × 0.2 seconds,
 * so poses carry no times of their own. Each offer fills the grid moments passed since the
 * previous one, and finish adds the end pose with the lap's length. A new lap needs start first.
 */
#include "game/missions/lap_recorder.h"

#include <algorithm>
#include <cmath>

#include "game/missions/lap_playback.h"

namespace bd::game {

void LapRecorder::start() {
  lap_ = {};
  lap_.interval = kInterval;
  started_ = false;
  overflowed_ = false;
}

void LapRecorder::offer(float raceSeconds, const LapPose& pose) {
  if (!std::isfinite(raceSeconds)) {
    return;
  }
  if (!started_) {
    lap_.poses.push_back(pose);
    last_ = pose;
    lastSeconds_ = std::max(raceSeconds, 0.0f);
    started_ = true;
    return;
  }
  if (raceSeconds < lastSeconds_) {
    return;
  }
  // One place left for the finish.
  for (float due = static_cast<float>(lap_.poses.size()) * kInterval; due <= raceSeconds;
       due = static_cast<float>(lap_.poses.size()) * kInterval) {
    if (lap_.poses.size() + 1 >= kMostLapPoses) {
      overflowed_ = true;
      break;
    }
    const float span = raceSeconds - lastSeconds_;
    // Offers at 0.35 and 0.45 seconds put the pose due at 0.4 halfway between them; one long frame
    // can fill several places.
    const float along = span > 0.0f ? (due - lastSeconds_) / span : 1.0f;
    lap_.poses.push_back(posesBetween(last_, pose, std::clamp(along, 0.0f, 1.0f)));
  }
  last_ = pose;
  lastSeconds_ = raceSeconds;
}

std::optional<RecordedLap> LapRecorder::finish(float raceSeconds, const LapPose& pose) {
  if (!started_) {
    return std::nullopt;
  }
  // The last stretch may cross a grid moment, which has to be filled before the finish is
  // appended.
  offer(raceSeconds, pose);
  if (overflowed_) {
    return std::nullopt;
  }
  RecordedLap lap = lap_;
  lap.poses.push_back(pose);
  // The finish comes after the last regular pose, within an interval of it.
  const float lastRegular = static_cast<float>(lap.poses.size() - 2) * kInterval;
  // Uses lastSeconds_, so a finish time earlier than the last offer cannot shorten the lap.
  lap.seconds = std::max(lastSeconds_, lastRegular);
  return lap;
}

}  // namespace bd::game
