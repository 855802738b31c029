#include "game/missions/lap_ghost.h"

#include <spdlog/spdlog.h>

#include <string>

#include "engine/core/type_builder.h"
#include "engine/runtime/engine.h"
#include "game/common/shown_parts.h"
#include "game/missions/lap_playback.h"
#include "game/missions/race_manager.h"

namespace bd::game {

void LapGhost::describe(TypeBuilder<LapGhost>& type) {
  type.field("race", &LapGhost::race)
      .field("ghost", &LapGhost::ghost)
      .field("bestLapTime", &LapGhost::bestLapTime);
}

void LapGhost::onStart() {
  showGhost(false);
}

// Late, so that the car has moved and the race clock has run for this frame.
void LapGhost::onLateFrame() {
  RaceManager* manager = race.get();
  if (manager == nullptr || !manager->isStart) {
    racing_ = false;
    showGhost(false);
    return;
  }
  // A race clock gone back is a new race, set up since this last looked.
  const float seconds = manager->raceSeconds();
  if (!racing_ || seconds < lastSeconds_) {
    racing_ = true;
    setUpRace();
  }
  lastSeconds_ = seconds;
  if (const std::optional<LapPose> car = carPose()) {
    recorder_.offer(seconds, *car);
  }
  if (kept_ && ghost) {
    const LapPose pose = poseOnLap(*kept_, seconds);
    ghost->setPosition(pose.position);
    ghost->setRotation(math::angleAxis(pose.heading, math::kUp));
  }
  showGhost(kept_.has_value());
}

// A kept lap that does not read is as none: the race goes on without a ghost, and the next win
// takes its place.
void LapGhost::setUpRace() {
  recorder_.start();
  std::string problem;
  kept_ = readBestLap(engine().prefs(), problem);
  if (!problem.empty()) {
    spdlog::warn("lap ghost: the kept best lap does not read ({}), so this race has no ghost",
                 problem);
  }
  bestLapTime = kept_ ? kept_->seconds : 0.0f;
}

void LapGhost::raceWon(float raceSeconds) {
  const std::optional<LapPose> car = carPose();
  if (!racing_ || !car) {
    return;
  }
  racing_ = false;  // whatever comes of this lap, the next race starts afresh
  std::optional<RecordedLap> lap = recorder_.finish(raceSeconds, *car);
  if (!lap) {
    spdlog::warn("lap ghost: the lap won ran longer than a kept lap may, so it is not kept");
    return;
  }
  if (kept_ && kept_->seconds <= lap->seconds) {
    return;
  }
  if (!storeBestLap(engine().prefs(), *lap)) {
    spdlog::warn("lap ghost: the lap won went where a kept lap cannot follow, so it is not kept");
    return;
  }
  spdlog::info("lap ghost: a best lap of {:.2f} s is kept for the next race", lap->seconds);
  bestLapTime = lap->seconds;
  kept_ = std::move(lap);
}

void LapGhost::showGhost(bool shown) {
  setObjectShown(ghost, shown);
}

std::optional<LapPose> LapGhost::carPose() const {
  const RaceManager* manager = race.get();
  if (manager == nullptr || !manager->myCar) {
    return std::nullopt;
  }
  const GameObject& car = *manager->myCar;
  return LapPose{car.position(), car.eulerAngles().y};
}

}  // namespace bd::game
