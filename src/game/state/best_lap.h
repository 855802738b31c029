#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace bd::prefs {
class PrefStore;
}

namespace bd::game {

// Where the car was at one moment of a lap, and which way it faced (degrees about the up axis).
struct LapPose {
  Vec3 position{0.0f};
  float heading = 0.0f;
};

// A lap from go to the finish: a pose every `interval` seconds from race time 0, and the last
// one at the finish, `seconds` after go.
struct RecordedLap {
  float seconds = 0.0f;
  float interval = 0.0f;
  std::vector<LapPose> poses;
};

// The saved game keeps the player's fastest won lap as one text under this key. Saved games
// rely on this spelling: never change it.
inline constexpr std::string_view kBestLapKey = "BestLap";

// The stored form: "lap1:" and then, in base64, the lap time in milliseconds (4 bytes), the
// interval in milliseconds (2), the number of poses (2) and each pose as x, y, z in decimetres
// (2 each, signed) and the heading in 65,536ths of a turn (2), all little-endian: 8 bytes a
// pose, some 4 kB for a lap of 80 s at 5 poses a second. Another version is another prefix.
inline constexpr std::string_view kLapFormat = "lap1:";
inline constexpr size_t kMostLapPoses = 3000;         // ten minutes at 5 a second
inline constexpr float kFarthestLapMetres = 3200.0f;  // from the city's middle, either way

// Nullopt for a lap the stored form cannot hold: fewer than two poses or more than
// kMostLapPoses, an interval out of 0.05..2 s, times that do not fit the poses, or a number that
// is not finite or is out of range.
std::optional<std::string> encodeLap(const RecordedLap& lap);
// Nullopt, with `problem` saying why, for any text that encodeLap could not have made.
std::optional<RecordedLap> decodeLap(std::string_view text, std::string& problem);

// The kept lap; nullopt when there is none (the key absent or empty) or, with `problem` set,
// when the stored text does not read.
std::optional<RecordedLap> readBestLap(const prefs::PrefStore& store, std::string& problem);
// False, storing nothing, for a lap the stored form cannot hold.
bool storeBestLap(prefs::PrefStore& store, const RecordedLap& lap);

}  // namespace bd::game
