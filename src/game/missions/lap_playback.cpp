/*
 * Turns a recorded lap back into a pose for a given race time, by finding the two stored poses
 * around that time and blending position and heading linearly.
 */
#include "game/missions/lap_playback.h"

#include <algorithm>
#include <cmath>

namespace bd::game {

LapPose posesBetween(const LapPose& from, const LapPose& to, float along) {
  // From 350 to 10 degrees the difference is -340, which becomes 20, so halfway reads 360 and not
  // 180.
  float turn = std::fmod(to.heading - from.heading, 360.0f);
  if (turn > 180.0f) {
    turn -= 360.0f;
  } else if (turn < -180.0f) {
    turn += 360.0f;
  }
  return {from.position + (to.position - from.position) * along, from.heading + turn * along};
}

LapPose poseOnLap(const RecordedLap& lap, float raceSeconds) {
  const std::vector<LapPose>& poses = lap.poses;
  // Written as a negation so that a NaN time also gets the first pose.
  if (!(raceSeconds > 0.0f)) {
    return poses.front();
  }
  if (raceSeconds >= lap.seconds) {
    return poses.back();
  }
  // The last pose is the finish, off the regular spacing; capping the index just before it keeps
  // before + 1 in range.
  const size_t lastRegular = poses.size() - 2;
  const auto before = std::min(static_cast<size_t>(raceSeconds / lap.interval), lastRegular);
  const float from = static_cast<float>(before) * lap.interval;
  const float to = before == lastRegular ? lap.seconds : from + lap.interval;
  const float along = to > from ? (raceSeconds - from) / (to - from) : 1.0f;
  return posesBetween(poses[before], poses[before + 1], std::clamp(along, 0.0f, 1.0f));
}

}  // namespace bd::game
