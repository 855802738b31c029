#pragma once

#include "engine/audio/clip.h"

// The game's sounds, synthesised at start-up so that no sound files ship or download.
namespace bd::audio::designs {

Clip engineHum();  // loops; the car raises its pitch with speed
Clip crash();
Clip shot();
Clip pickup();
Clip click();
Clip music();  // loops

}  // namespace bd::audio::designs
