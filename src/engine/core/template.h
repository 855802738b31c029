#pragma once

#include <functional>
#include <string>

#include "engine/math/types.h"

namespace bd {

class GameObject;

// A stored scene object that is copied into the scene on demand: `build` dresses a fresh object
// with its components and values each time a copy is made.
struct Template {
  std::string name;
  std::function<void(GameObject&)> build;
  // Where the stored object stands, for callers that copy it to its own place rather than one
  // of their choosing.
  Vec3 position{0.0f};
  Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace bd
