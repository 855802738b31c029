#pragma once

#include "engine/core/component.h"
#include "engine/core/published.h"

namespace bd::game {

// The walking player's weapon mode as the vehicles see it: getting out of a car leaves the player
// unarmed. The on-foot weapon manager implements it and publishes itself here when it loads.
class PlayerWeapons : public Component {
 public:
  static Published<PlayerWeapons> instance;  // the one of the scene that loaded last

  virtual void putWeaponAway() = 0;
};

}  // namespace bd::game
