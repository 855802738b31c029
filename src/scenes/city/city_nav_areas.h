#pragma once

#include <cstdint>

// The city's navigation areas. Everything walkable is of the default area except the roads, so
// that people walk everywhere while the cars keep to the roads; the ring road is an area of its
// own, so that the race's cars keep to the ring and do not cut a corner through the city's
// streets.
namespace bd::scenes {

inline constexpr int kRoadArea = 1;
inline constexpr int kRingArea = 2;
inline constexpr uint32_t kRingOnly = 1u << kRingArea;
inline constexpr uint32_t kRoadsOnly = (1u << kRoadArea) | kRingOnly;

}  // namespace bd::scenes
