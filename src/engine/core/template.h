#pragma once

#include <functional>
#include <string>

namespace bd {

class GameObject;

// A stored scene object that is copied into the scene on demand: `build` dresses a fresh object
// with its components and values each time a copy is made.
struct Template {
  std::string name;
  std::function<void(GameObject&)> build;
};

}  // namespace bd
