#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/clip.h"

namespace bd::audio {

// Every clip the game can play, by name.
class ClipLibrary {
 public:
  // Synthesises the game's sounds; takes a few milliseconds.
  static ClipLibrary generate();

  const Clip* find(std::string_view name) const;
  const std::vector<Clip>& all() const { return clips_; }

 private:
  std::vector<Clip> clips_;
};

}  // namespace bd::audio
