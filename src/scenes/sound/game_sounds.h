#pragma once

#include <string_view>

namespace bd::audio {
class AudioSystem;
}

// The names the scenes give their audio sources, and the sounds made under them.
namespace bd::scenes::sound {

inline constexpr std::string_view kEngineHum = "engine_hum";
inline constexpr std::string_view kCrash = "crash";
inline constexpr std::string_view kShot = "shot";
inline constexpr std::string_view kPickup = "pickup";
inline constexpr std::string_view kClick = "click";
inline constexpr std::string_view kMusic = "music";

void addGameSounds(audio::AudioSystem& audio);

}  // namespace bd::scenes::sound
