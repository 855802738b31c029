#pragma once

namespace bd {
class TypeRegistry;
}

namespace bd::audio {

// Registers AudioSource, so scenes and scripts can address it by name.
void describeAudioTypes(TypeRegistry& types);

}  // namespace bd::audio
