#pragma once

#include "engine/core/component.h"

namespace bd::game {

// The day cycle: turns its object (the sun or the sky) about a point over the middle of the city,
// around the world x axis, once every 900 seconds of game time.
class Morning : public Component {
 public:
  static void describe(TypeBuilder<Morning>& type);
  void onFrame() override;
};

}  // namespace bd::game
