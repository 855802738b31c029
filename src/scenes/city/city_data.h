#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/math/types.h"
#include "game/state/roster.h"

// The city's placed gameplay things, read from assets/city.toml when the city is built: what the
// player races through, picks up or starts from. The streets and buildings are built in code.
namespace bd::scenes::city {

// A place and the heading there, degrees about y.
struct Placed {
  Vec3 at{0.0f};
  float heading = 0.0f;
};

struct TeleportPlan {
  Vec3 entry{0.0f};
  Vec3 destination{0.0f};
};

struct CityData {
  Vec3 playerStart{0.0f};
  std::array<Placed, game::kCarCount> carSpots{};
  // On the ring's centre line, with the heading of travel; the last is the finish.
  std::array<Placed, 9> checkpoints{};
  Placed raceStartLine;
  Vec3 raceStartPlace{0.0f};  // the player's car, heading as the start line
  Placed raceStartZone;       // on the ring's centre line, beside the bay
  std::array<Vec3, 3> racerStarts{};
  Placed parkourStartZone;      // on the ring's centre line, beside the bay
  Placed parkourStartPad;       // the ground at its middle; the course is built in code
  std::array<Vec3, 10> keys{};  // the ground under each
  std::array<Vec3, 3> lifePickups{};
  std::array<TeleportPlan, 3> teleports{};
  Vec3 mealStand{0.0f};  // the ground under each
  Vec3 saveIcon{0.0f};
  Vec3 jetPackStand{0.0f};
  Vec3 jetPackMissionPad{0.0f};
  std::array<Vec3, 6> cups{};
  Vec3 planeMissionPad{0.0f};
  Vec3 planeParking{0.0f};        // the ground under the parked plane
  Vec3 planeFlightStart{0.0f};    // the plane's middle where a flight begins
  std::array<Placed, 8> rings{};  // facing the heading of flight
};

// The city's placements in `file`, or nullopt with `problem` naming the file, the row and the
// field that made it refuse the file.
std::optional<CityData> readCityData(const std::filesystem::path& file, std::string& problem);

// The placements in the assets folder `assets`; a file there that is refused is named in the log
// and the shipped one is used instead. A shipped file that is refused too throws
// std::runtime_error saying why.
CityData loadCityData(const std::filesystem::path& assets);

}  // namespace bd::scenes::city
