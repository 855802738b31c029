#pragma once

#include <string>

#include "engine/core/component.h"

namespace bd::game {

// Placed by the scenes on a pickup: when the pickup is taken, which puts its object away (switched
// off or destroyed) while its scene runs, `clip` plays once. The sound is the audio system's own
// rather than a source on the pickup, so it is heard out after the pickup has gone. Switching
// the component off, or the scene going, plays nothing.
class PickupSound : public Component {
 public:
  static void describe(TypeBuilder<PickupSound>& type);

  std::string clip;
  float volume = 1.0f;

  void onDisable() override;
};

}  // namespace bd::game
