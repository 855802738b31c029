#pragma once

namespace bd::math {

float clamp01(float v);
// t is clamped to [0, 1]; t = 1 gives exactly b.
float lerp(float a, float b, float t);
// Steps from current towards target by at most maxDelta, never past it. A negative step counts
// as no step, so a bad speed cannot push a value away without bound.
float moveTowards(float current, float target, float maxDelta);
// t wrapped into [0, length), also for negative t. A length that is not positive gives 0.
float repeat(float t, float length);
// The shortest signed turn in degrees from a to b, in (-180, 180].
float deltaAngle(float a, float b);

}  // namespace bd::math
