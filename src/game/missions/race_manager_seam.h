#pragma once

#include "engine/core/component.h"
#include "engine/core/scene.h"

namespace bd {
class GameObject;
}

namespace bd::game {

// TEMPORARY SEAM, until RaceManager exists: what the racers and the car's marker ask of the race
// manager. RaceManager is to provide `isStart`, `loseRace()` and `myCar`, published as
// `RaceManager::instance`; once it does, the callers read RaceManager::instance.in(engine())
// and this class goes. Tests stand a fake in for it.
class RaceManagerSeam : public Component {
 public:
  virtual bool raceIsSetUp() const = 0;       // RaceManager's `isStart`
  virtual void loseRace() = 0;                // RaceManager's `loseRace()`
  virtual GameObject* playerCar() const = 0;  // RaceManager's `myCar`

  // The scene's race manager, or null.
  static RaceManagerSeam* in(const Scene& scene) {
    const auto found = scene.findAll<RaceManagerSeam>();
    return found.empty() ? nullptr : found.front();
  }
};

}  // namespace bd::game
