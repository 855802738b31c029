#pragma once

#include "engine/math/types.h"

namespace bd::math {

// A positive turn follows the left-hand rule: seen from the tip of the axis looking back at the
// origin it is clockwise. +90 about y turns forward to right, +90 about x turns forward to down,
// +90 about z turns up to left.
// The axis need not be unit length; a zero axis gives no turn.
Quat angleAxis(float degrees, Vec3 axis);

// Where the rotation takes the local axes.
Vec3 forward(const Quat& q);
Vec3 right(const Quat& q);
Vec3 up(const Quat& q);

// The rotation whose forward (+z) is `forward` and whose up leans towards `up`. A zero forward
// gives no rotation. When up is parallel to forward (or zero) the shortest turn from +z onto
// forward is used, so looking straight down keeps the top of the view at heading 0.
Quat lookRotation(Vec3 forward, Vec3 up = kUp);

// Along the shorter arc; t is clamped to [0, 1].
Quat slerp(const Quat& a, const Quat& b, float t);
// Turns from `from` towards `to` by at most maxDegrees, never past it; a negative limit counts as
// no turn.
Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees);
// The smallest turn in degrees, in [0, 180], that takes a to b.
float angleBetween(const Quat& a, const Quat& b);

}  // namespace bd::math
