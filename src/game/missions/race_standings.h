#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/math/math.h"

namespace bd::game {

// Where one car of a street race is: how many of the route's checkpoints it has passed in order
// (all of them once it is over the finish) and where it stands.
struct RaceProgress {
  int passed = 0;
  Vec3 position{0.0f};
};

// The running order of a street race and the time gaps between its cars. A car that has passed
// more checkpoints is ahead, wherever it stands; of two that have passed as many, the one nearer
// (in a straight line, on the ground) to the checkpoint they both head for; of two over the
// finish, the one that crossed first. Cars level within a hair keep the order they had, so that
// two cars side by side do not swap places on screen every frame.
//
// A gap is in seconds: how long ago the car ahead was where the car behind is now, which is how
// much the one behind has to make up, whatever either's speed, and the same on a straight and
// round a corner.
class RaceStandings {
 public:
  static constexpr float kLevel = 0.5f;  // metres nearer that it takes to pass

  // The route's checkpoints in order, the finish last, and the place the first leg starts from.
  // `cars` cars, ranked in the order they are given until they draw apart.
  RaceStandings(std::vector<Vec3> checkpoints, Vec3 start, size_t cars);

  // Every car's progress at `raceTime` (seconds since the start), in the order of construction.
  // A list of another length is not this race's and changes nothing.
  void update(float raceTime, const std::vector<RaceProgress>& cars);

  size_t cars() const { return cars_.size(); }
  // 1 for the leader.
  int placeOf(size_t car) const;
  // Seconds since the car ahead of `car` was where `car` is now; none for the leader.
  std::optional<float> behindTheCarAhead(size_t car) const;
  // Seconds since `car` was where the car behind it is now; none for the last.
  std::optional<float> aheadOfTheCarBehind(size_t car) const;
  // How far along the route `car` has come, in straight legs from checkpoint to checkpoint.
  float metresAlong(size_t car) const;

 private:
  struct Car {
    int passed = 0;
    float toNext = 0.0f;  // metres to the checkpoint it heads for
    float along = 0.0f;
    std::optional<float> finishedAt;
    std::vector<float> reachedAt;  // the race time it first came to each whole metre along
  };

  bool finished(const Car& car) const;
  bool ahead(const Car& a, const Car& b) const;
  void follow(Car& car, const RaceProgress& progress);
  void reorder();
  float secondsBehind(const Car& front, const Car& back) const;

  std::vector<Vec3> checkpoints_;
  std::vector<float> legs_;     // metres from the start or the checkpoint before to each
  std::vector<float> routeTo_;  // metres from the start to each checkpoint
  std::vector<Car> cars_;
  std::vector<size_t> order_;  // the leader first
  std::vector<int> places_;    // by car
  float now_ = 0.0f;
};

}  // namespace bd::game
