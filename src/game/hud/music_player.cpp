#include "game/hud/music_player.h"

#include "engine/core/type_builder.h"

namespace bd::game {

// The music is the audio source's: nothing of its own to address.
void MusicPlayer::describe(TypeBuilder<MusicPlayer>& /*type*/) {}

}  // namespace bd::game
