#pragma once

#include <span>
#include <vector>

#include "engine/math/footprint.h"

namespace bd::nav {

// Where to head for first on the way from `from` to `towards` so as to pass the bodies with
// `clearance` to spare: the corners beside the first body that the straight way runs into within
// `lookAhead` of `from`, those that it can walk to straight without coming as near the body, the
// shortest way round first. Empty when the straight way is clear that far. Bodies above or below
// a walker of `height` standing at `from` are passed by, and so are those that it stands within
// the clearance of and walks away from, and those that `towards` lies under.
std::vector<Vec3> waysRound(std::span<const Footprint> bodies, Vec3 from, Vec3 towards,
                            float clearance, float lookAhead, float height);

}  // namespace bd::nav
