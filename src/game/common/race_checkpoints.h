#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace bd::game {

// The street race's checkpoint volumes' tags in route order, the finish last.
inline constexpr std::array<std::string_view, 9> kRaceCheckpointTags{
    "TargetRace",  "TargetRace1", "TargetRace2", "TargetRace3", "TargetRace4",
    "TargetRace5", "TargetRace6", "TargetRace7", "TargetRace8"};

// The place of a checkpoint's tag in the route; the number of checkpoints for any other tag.
inline int raceCheckpointOf(std::string_view tag) {
  const auto* found = std::find(kRaceCheckpointTags.begin(), kRaceCheckpointTags.end(), tag);
  return static_cast<int>(found - kRaceCheckpointTags.begin());
}

}  // namespace bd::game
