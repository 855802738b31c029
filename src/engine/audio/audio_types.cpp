/*
 * Binds the AudioSource class to its type name in the registry it is given.
 */
#include "engine/audio/audio_types.h"

#include "engine/audio/audio_source.h"
#include "engine/core/type_builder.h"

namespace bd::audio {

void describeAudioTypes(TypeRegistry& types) {
  registerType<AudioSource>(types, "AudioSource");
}

}  // namespace bd::audio
