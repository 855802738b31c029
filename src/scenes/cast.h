#pragma once

#include <array>

#include "scenes/models.h"

// The game's eight characters and eight cars, in the index order used everywhere: the selection
// menu shows them, the city builds its player objects and cars from them.
namespace bd::scenes {

struct Character {
  const char* name;
  PersonLook look;
};

struct CarModel {
  const char* name;
  Vec3 paint;
  Vec3 body;  // width, height, length
};

const std::array<Character, 8>& characters();
const std::array<CarModel, 8>& carModels();

}  // namespace bd::scenes
