#pragma once

#include <memory>

namespace bd::audio {

// OpenAL Soft logs to standard error unless told otherwise; the player's own setting wins.
void quietOpenAlLog();

// ALSA prints its own complaints (no card, unknown device) to standard error whenever OpenAL
// Soft probes it. While this lives, those go nowhere. ALSA is loaded by name, as OpenAL Soft
// loads it, so a system without ALSA is no different.
class QuietAlsa {
 public:
  QuietAlsa();

 private:
  struct Closer {
    void operator()(void* library) const;
  };
  std::unique_ptr<void, Closer> library_;
};

}  // namespace bd::audio
