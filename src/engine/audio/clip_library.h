#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/clip.h"

namespace bd::audio {

// Makes the sound of a clip; the clip takes the name it is added under.
using ClipDesign = std::function<Clip()>;

// Every clip that can be played, by name: designs added by the game, made into sounds all at once
// on first use, so that engines that never play a sound do not pay for them.
class ClipLibrary {
 public:
  // A design of a name already known replaces it. Refused with a message (false) when it has no
  // name or no design, or once the clips are made: a sound playing then keeps its clip.
  bool add(std::string name, ClipDesign design);
  // Makes every design into its clip; later calls do nothing.
  void make();
  bool made() const { return made_; }

  // Null for a name not known, and before the clips are made.
  const Clip* find(std::string_view name) const;
  const std::vector<Clip>& all() const { return clips_; }

 private:
  struct Design {
    std::string name;
    ClipDesign make;
  };

  std::vector<Design> designs_;
  std::vector<Clip> clips_;
  bool made_ = false;
};

}  // namespace bd::audio
