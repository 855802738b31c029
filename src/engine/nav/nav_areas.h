#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace bd::nav {

// Surfaces no volume marks are of the default area; volumes mark areas 1 to kMaxArea.
inline constexpr int kDefaultArea = 0;
inline constexpr int kMaxArea = 31;
inline constexpr int kAreaCount = kMaxArea + 1;
inline constexpr uint32_t kAllAreas = 0xffffffffu;

inline bool isMarkingArea(int area) {
  return area > kDefaultArea && area <= kMaxArea;
}

// A marked volume as the build sees it: a convex outline across the ground, in world space, and
// the heights between which walkable surfaces take its area.
struct NavAreaBox {
  std::vector<float> outline;  // x, y, z per corner; y is not used
  float bottom = 0.0f;
  float top = 0.0f;
  int area = kDefaultArea;
};

// The marked volumes of a scene and the polygon flags their areas get. Detour's flags have 16
// bits, too few for one per area, so each scene hands its bits out to the areas it uses, the
// default area first and the rest in ascending order.
struct NavAreas {
  std::vector<NavAreaBox> boxes;
  std::array<uint16_t, kAreaCount> flags{1};  // per area; 0 for areas the scene does not use

  // The polygon flags of the areas whose bits are set in `mask`.
  uint16_t includeFlags(uint32_t mask) const;
};

// A scene may use no more marking areas than there are flag bits left after the default area's;
// the volumes of any beyond those are left out, with an error in the log.
NavAreas makeNavAreas(std::vector<NavAreaBox> boxes);

}  // namespace bd::nav
