#pragma once

#include "engine/math/types.h"

namespace bd::math {

// Euler angles in degrees: turn about z, then about x, then about y, each about the world axes.
// y is the heading; (90, h, 0) looks straight down with the top of the view towards heading h.
Quat fromEuler(Vec3 degrees);

// Euler angles in degrees, each in [0, 360), with x in [0, 90] or [270, 360). Looking straight
// up or down, heading and roll turn about the same line, so the heading takes the whole turn and
// z reads 0.
Vec3 toEuler(const Quat& q);

}  // namespace bd::math
