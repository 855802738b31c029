#include "engine/audio/clip_library.h"

#include <algorithm>

#include "engine/audio/clip_designs.h"

namespace bd::audio {

ClipLibrary ClipLibrary::generate() {
  ClipLibrary library;
  library.clips_ = {designs::engineHum(), designs::crash(), designs::shot(),
                    designs::pickup(),    designs::music(), designs::click()};
  return library;
}

const Clip* ClipLibrary::find(std::string_view name) const {
  auto found =
      std::find_if(clips_.begin(), clips_.end(), [name](const Clip& c) { return c.name == name; });
  return found == clips_.end() ? nullptr : &*found;
}

}  // namespace bd::audio
