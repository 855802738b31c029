/*
 * Collects sound designs by name, turns them into clips in one pass, then looks clips up by linear
 * search. `add` works only before `make`, and `find` yields a clip only after it.
 */
#include "engine/audio/clip_library.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace bd::audio {

bool ClipLibrary::add(std::string name, ClipDesign design) {
  if (name.empty() || !design) {
    spdlog::warn("a sound needs a name and a design; '{}' is left out", name);
    return false;
  }
  if (made_) {
    spdlog::warn("the sounds are already made; '{}' came too late and is left out", name);
    return false;
  }
  auto known = std::find_if(designs_.begin(), designs_.end(),
                            [&name](const Design& d) { return d.name == name; });
  if (known != designs_.end()) {
    known->make = std::move(design);
  } else {
    designs_.push_back({std::move(name), std::move(design)});
  }
  return true;
}

void ClipLibrary::make() {
  if (made_) {
    return;
  }
  // Set before the designs run, so a design that calls `add` is refused instead of growing the
  // list being walked.
  made_ = true;
  clips_.reserve(designs_.size());
  for (const Design& design : designs_) {
    Clip clip = design.make();
    clip.name = design.name;
    clips_.push_back(std::move(clip));
  }
  // Frees whatever the designs captured.
  designs_.clear();
}

const Clip* ClipLibrary::find(std::string_view name) const {
  auto found =
      std::find_if(clips_.begin(), clips_.end(), [name](const Clip& c) { return c.name == name; });
  return found == clips_.end() ? nullptr : &*found;
}

}  // namespace bd::audio
