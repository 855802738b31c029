/*
 * Gives each of the 32 collision layers one bit of a query mask.
 */
#pragma once

#include <cstdint>

namespace bd::physics {

inline constexpr int kLayerCount = 32;
inline constexpr int kIgnoreRayCastLayer = 2;
inline constexpr uint32_t kAllLayers = 0xffffffffu;
inline constexpr uint32_t kDefaultQueryMask = kAllLayers & ~(1u << kIgnoreRayCastLayer);

inline constexpr bool validLayer(int layer) {
  return layer >= 0 && layer < kLayerCount;
}
// The layer must pass validLayer first: shifting by 32 or more is undefined.
inline constexpr uint32_t layerBit(int layer) {
  return 1u << static_cast<uint32_t>(layer);
}

}  // namespace bd::physics
