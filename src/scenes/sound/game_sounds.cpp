/*
 * Registers the synthesised clips with the audio system under the names that the scenes use,
 * passing each design function itself rather than a finished clip.
 */
#include "scenes/sound/game_sounds.h"

#include <string>

#include "engine/audio/audio_system.h"
#include "scenes/sound/clip_designs.h"

namespace bd::scenes::sound {

void addGameSounds(audio::AudioSystem& audio) {
  audio.addClip(std::string(kEngineHum), engineHum);
  audio.addClip(std::string(kCrash), crash);
  audio.addClip(std::string(kShot), shot);
  audio.addClip(std::string(kPickup), pickup);
  audio.addClip(std::string(kMusic), music);
  audio.addClip(std::string(kClick), click);
}

}  // namespace bd::scenes::sound
