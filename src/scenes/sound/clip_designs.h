#pragma once

#include "engine/audio/clip.h"

// The game's sounds, synthesised at start-up so that no sound files ship or download.
namespace bd::scenes::sound {

audio::Clip engineHum();  // loops; the car raises its pitch with speed
audio::Clip crash();
audio::Clip shot();
audio::Clip pickup();
audio::Clip click();
audio::Clip music();  // loops

}  // namespace bd::scenes::sound
