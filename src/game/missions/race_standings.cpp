#include "game/missions/race_standings.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace bd::game {

namespace {

float onTheGround(Vec3 from, Vec3 to) {
  return std::hypot(to.x - from.x, to.z - from.z);
}

}  // namespace

RaceStandings::RaceStandings(std::vector<Vec3> checkpoints, Vec3 start, size_t cars)
    : checkpoints_(std::move(checkpoints)), cars_(cars), places_(cars) {
  Vec3 from = start;
  float along = 0.0f;
  for (const Vec3& checkpoint : checkpoints_) {
    legs_.push_back(onTheGround(from, checkpoint));
    along += legs_.back();
    routeTo_.push_back(along);
    from = checkpoint;
  }
  for (size_t i = 0; i < cars; ++i) {
    order_.push_back(i);
    places_[i] = static_cast<int>(i) + 1;
  }
}

void RaceStandings::update(float raceTime, const std::vector<RaceProgress>& cars) {
  if (cars.size() != cars_.size()) {
    return;
  }
  now_ = raceTime;
  for (size_t i = 0; i < cars.size(); ++i) {
    follow(cars_[i], cars[i]);
  }
  reorder();
}

bool RaceStandings::finished(const Car& car) const {
  return static_cast<size_t>(std::max(car.passed, 0)) >= checkpoints_.size();
}

// A car never reaches more than its checkpoints' route, nor comes back behind the checkpoint
// before the one it heads for, so the distance along only grows with the checkpoints passed.
void RaceStandings::follow(Car& car, const RaceProgress& progress) {
  car.passed = std::max(progress.passed, 0);
  if (checkpoints_.empty()) {
    return;
  }
  if (finished(car)) {
    car.toNext = 0.0f;
    car.along = routeTo_.back();
    if (!car.finishedAt) {
      car.finishedAt = now_;
    }
  } else {
    const auto next = static_cast<size_t>(car.passed);
    car.toNext = onTheGround(progress.position, checkpoints_[next]);
    car.along = routeTo_[next] - std::min(car.toNext, legs_[next]);
  }
  while (static_cast<float>(car.reachedAt.size()) <= car.along) {
    car.reachedAt.push_back(now_);
  }
}

bool RaceStandings::ahead(const Car& a, const Car& b) const {
  if (finished(a) && finished(b)) {
    return a.finishedAt.value_or(now_) < b.finishedAt.value_or(now_);
  }
  if (a.passed != b.passed) {
    return a.passed > b.passed;
  }
  return a.toNext + kLevel < b.toNext;
}

// Neighbours swap while the one behind is ahead: each swap undoes one pair out of order, so it
// ends, and cars that are level stay as they were.
void RaceStandings::reorder() {
  for (bool swapped = true; swapped;) {
    swapped = false;
    for (size_t i = 0; i + 1 < order_.size(); ++i) {
      if (ahead(cars_[order_[i + 1]], cars_[order_[i]])) {
        std::swap(order_[i], order_[i + 1]);
        swapped = true;
      }
    }
  }
  for (size_t place = 0; place < order_.size(); ++place) {
    places_[order_[place]] = static_cast<int>(place) + 1;
  }
}

int RaceStandings::placeOf(size_t car) const {
  return car < places_.size() ? places_[car] : 0;
}

float RaceStandings::metresAlong(size_t car) const {
  return car < cars_.size() ? cars_[car].along : 0.0f;
}

std::optional<float> RaceStandings::behindTheCarAhead(size_t car) const {
  const int place = placeOf(car);
  if (place <= 1) {
    return std::nullopt;
  }
  return secondsBehind(cars_[order_[static_cast<size_t>(place) - 2]], cars_[car]);
}

std::optional<float> RaceStandings::aheadOfTheCarBehind(size_t car) const {
  const int place = placeOf(car);
  if (place < 1 || static_cast<size_t>(place) >= order_.size()) {
    return std::nullopt;
  }
  return secondsBehind(cars_[car], cars_[order_[static_cast<size_t>(place)]]);
}

// When the front car was where the back one is now, between the whole metres it came to then; a
// back car level with it, or a hair past it and not yet through, is no time behind.
float RaceStandings::secondsBehind(const Car& front, const Car& back) const {
  const std::vector<float>& times = front.reachedAt;
  const float metre = std::floor(back.along);
  const auto i = static_cast<size_t>(std::max(metre, 0.0f));
  if (back.along >= front.along || i >= times.size()) {
    return 0.0f;
  }
  const float laterTime = i + 1 < times.size() ? times[i + 1] : now_;
  const float laterMetre = i + 1 < times.size() ? metre + 1.0f : front.along;
  const float share = laterMetre > metre ? (back.along - metre) / (laterMetre - metre) : 0.0f;
  const float then = times[i] + (laterTime - times[i]) * std::clamp(share, 0.0f, 1.0f);
  return std::max(now_ - then, 0.0f);
}

}  // namespace bd::game
