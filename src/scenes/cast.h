#pragma once

#include <array>

#include "game/state/roster.h"
#include "scenes/models.h"

// The game's characters and cars, in the index order used everywhere: the selection menu shows
// them, the city builds its player objects and cars from them.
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

const std::array<Character, game::kCharacterCount>& characters();
const std::array<CarModel, game::kCarCount>& carModels();

}  // namespace bd::scenes
