#pragma once

#include "engine/core/component.h"

namespace bd::game {

// Placed by the scenes on their music object, which plays through its own audio source; the
// component itself does no work.
class MusicPlayer : public Component {
 public:
  static void describe(TypeBuilder<MusicPlayer>& type);
};

}  // namespace bd::game
