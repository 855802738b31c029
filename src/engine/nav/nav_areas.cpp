/*
 * Hands out the sixteen flag bits to the areas a scene's boxes use, and turns a 32-bit area mask
 * into those flags for query filters.
 */
#include "engine/nav/nav_areas.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace bd::nav {
namespace {

constexpr int kFlagBits = 16;

}  // namespace

uint16_t NavAreas::includeFlags(uint32_t mask) const {
  uint16_t include = 0;
  for (int area = 0; area < kAreaCount; ++area) {
    if ((mask & (1u << area)) != 0) {
      include |= flags[static_cast<size_t>(area)];
    }
  }
  return include;
}

NavAreas makeNavAreas(std::vector<NavAreaBox> boxes) {
  NavAreas areas;
  int nextBit = 1;
  for (int area = kDefaultArea + 1; area < kAreaCount; ++area) {
    const bool used = std::any_of(boxes.begin(), boxes.end(),
                                  [area](const NavAreaBox& box) { return box.area == area; });
    if (!used) {
      continue;
    }
    if (nextBit == kFlagBits) {
      spdlog::error("navigation area {} is left out: a scene can use at most {} areas", area,
                    kFlagBits - 1);
      continue;
    }
    // Bit 0 is already the default area's, so boxes of areas 3 and 7 give flags[3] = 2 and
    // flags[7] = 4.
    areas.flags[static_cast<size_t>(area)] = static_cast<uint16_t>(1u << nextBit++);
  }
  // The range test comes first: it keeps an area outside 1 to 31 from indexing the flags.
  std::erase_if(boxes, [&areas](const NavAreaBox& box) {
    return !isMarkingArea(box.area) || areas.flags[static_cast<size_t>(box.area)] == 0;
  });
  areas.boxes = std::move(boxes);
  return areas;
}

}  // namespace bd::nav
