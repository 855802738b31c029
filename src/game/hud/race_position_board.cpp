#include "game/hud/race_position_board.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "engine/core/type_builder.h"
#include "engine/runtime/engine.h"
#include "game/common/shown_parts.h"
#include "game/vehicles/car_cont.h"

namespace bd::game {

void RacePositionBoard::describe(TypeBuilder<RacePositionBoard>& type) {
  type.field("race", &RacePositionBoard::race)
      .field("racers", &RacePositionBoard::racers)
      .field("checkpoints", &RacePositionBoard::checkpoints)
      .field("board", &RacePositionBoard::board)
      .field("placeText", &RacePositionBoard::placeText)
      .field("gapText", &RacePositionBoard::gapText)
      .field("nextCheckpoint", &RacePositionBoard::nextCheckpoint)
      .computed("playerPlace", FieldKind::Plain,
                [](RacePositionBoard& c) { return c.playerPlace(); })
      .computed("playerGap", FieldKind::Plain, [](RacePositionBoard& c) { return c.playerGap(); });
}

namespace {
constexpr size_t kPlayer = 0;  // the player's car comes first among the cars ranked
}

int32_t RacePositionBoard::playerPlace() const {
  return standings_ ? standings_->placeOf(kPlayer) : 0;
}

float RacePositionBoard::playerGap() const {
  if (!standings_) {
    return 0.0f;
  }
  if (const std::optional<float> behind = standings_->behindTheCarAhead(kPlayer)) {
    return *behind;
  }
  return -standings_->aheadOfTheCarBehind(kPlayer).value_or(0.0f);
}

CarCont* RacePositionBoard::playerCar() const {
  return race && race->myCar ? race->myCar->get<CarCont>() : nullptr;
}

// The board goes with the race: a new race, set up, starts a new count of places and times.
void RacePositionBoard::onFrame() {
  const bool racing = race && race->isStart;
  setObjectShown(board, racing);
  CarCont* car = racing ? playerCar() : nullptr;
  if (car == nullptr) {
    standings_.reset();
    return;
  }
  if (!standings_) {
    startRace();
  }
  raceTime_ += engine().clock().delta();
  standings_->update(raceTime_, progressNow());
  if (placeText) {
    placeText->text = fmt::format("{}/{}", playerPlace(), standings_->cars());
  }
  showGap();
  pointAtNextCheckpoint(*car);
}

void RacePositionBoard::startRace() {
  std::vector<Vec3> route;
  for (const Ref<GameObject>& checkpoint : checkpoints) {
    if (checkpoint) {
      route.push_back(checkpoint->position());
    }
  }
  if (route.size() != checkpoints.size()) {
    spdlog::warn(
        "race position board: {} of the {} checkpoints are missing, so places are told "
        "by the rest",
        checkpoints.size() - route.size(), checkpoints.size());
  }
  const Vec3 start = race->startPlace ? race->startPlace->position() : race->myCar->position();
  standings_.emplace(std::move(route), start, 1 + racers.size());
  raceTime_ = 0.0f;
}

// A racer the scene left unset stays on the grid at no checkpoint: it still counts as a car.
std::vector<RaceProgress> RacePositionBoard::progressNow() const {
  std::vector<RaceProgress> cars;
  const CarCont& car = *playerCar();
  cars.push_back({car.passedCheckpoints, car.gameObject().position()});
  for (const Ref<Racerai>& racer : racers) {
    cars.push_back(racer ? RaceProgress{racer->index, racer->gameObject().position()}
                         : RaceProgress{});
  }
  return cars;
}

// The time behind the car ahead; the leader sees its lead instead. Nothing before the clock runs.
void RacePositionBoard::showGap() {
  if (!gapText) {
    return;
  }
  if (raceTime_ <= 0.0f || standings_->cars() < 2) {
    gapText->text.clear();
    return;
  }
  const float gap = playerGap();
  const bool leading = playerPlace() == 1;
  // Seconds without their unit, as race timing writes them: the line must stay narrow at the
  // size a phone reads.
  gapText->text = fmt::format("{}{:.1f}", leading ? '-' : '+', std::abs(gap));
  gapText->colour = leading ? leadColour : behindColour;
}

// The finish stays the one to head for once it is passed, until the race ends.
void RacePositionBoard::pointAtNextCheckpoint(const CarCont& car) {
  if (!nextCheckpoint || checkpoints.empty()) {
    return;
  }
  const auto next = std::clamp<size_t>(static_cast<size_t>(std::max(car.passedCheckpoints, 0)), 0,
                                       checkpoints.size() - 1);
  nextCheckpoint->target = checkpoints[next];
}

}  // namespace bd::game
