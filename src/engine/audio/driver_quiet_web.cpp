#include "engine/audio/driver_quiet.h"

// The browser's OpenAL speaks through Web Audio: there is no OpenAL Soft log to quiet and no
// ALSA to load, and a page cannot load shared objects anyway.
namespace bd::audio {

void quietOpenAlLog() {}

QuietAlsa::QuietAlsa() = default;

void QuietAlsa::Closer::operator()(void*) const {}

}  // namespace bd::audio
