#pragma once

#include <cstdint>

// The city's navigation areas. Everything walkable is of the default area except the roads, so
// that people walk everywhere while the cars of the race keep to the roads.
namespace bd::scenes {

inline constexpr int kRoadArea = 1;
inline constexpr uint32_t kRoadsOnly = 1u << kRoadArea;

}  // namespace bd::scenes
