#include "engine/audio/audio_types.h"

#include "engine/audio/audio_source.h"
#include "engine/core/type_builder.h"

namespace bd::audio {

void describeAudioTypes(TypeRegistry& types) {
  describe<AudioSource>(types, "AudioSource")
      .field("clip", &AudioSource::clip)
      .field("volume", &AudioSource::volume)
      .field("pitch", &AudioSource::pitch)
      .field("loop", &AudioSource::loop)
      .field("playOnStart", &AudioSource::playOnStart)
      .computed("isPlaying", FieldKind::Plain, [](AudioSource& s) { return s.isPlaying(); });
}

}  // namespace bd::audio
