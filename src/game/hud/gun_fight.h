#pragma once

#include "engine/core/component.h"

namespace bd::game {

// Placed by the city on the pistol's scene object; it does no work of its own.
class GunFight : public Component {
 public:
  static void describe(TypeBuilder<GunFight>& type);
};

}  // namespace bd::game
