#pragma once

#include "engine/math/types.h"

namespace bd::math {

// t is clamped to [0, 1].
Vec3 lerp(Vec3 a, Vec3 b, float t);
// Steps from current towards target by at most maxDistance, never past it; a negative distance
// counts as no step.
Vec3 moveTowards(Vec3 current, Vec3 target, float maxDistance);

}  // namespace bd::math
