#pragma once

#include "engine/core/component.h"

namespace bd::game {

// Marks the scene's music object. The music comes from the audio source beside it on that
// object, which loops the tune from its start and again each time the object is switched back
// on, so the music plays while the player walks (the object is active only then); the component
// itself does no work.
class MusicPlayer : public Component {
 public:
  static void describe(TypeBuilder<MusicPlayer>& type);
};

}  // namespace bd::game
