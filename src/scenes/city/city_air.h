#pragma once

#include "engine/math/math.h"

// The city's air, and how far its cameras see through it.
namespace bd::scenes {

// The fog grows from nothing at kFogStart to whole at kFogEnd metres from the camera, and the
// cameras' sky is its colour, so the far streets fade out instead of ending at an edge.
inline constexpr Vec3 kFogColour{0.6f, 0.74f, 0.88f};
inline constexpr float kFogStart = 90.0f;
inline constexpr float kFogEnd = 240.0f;
// The cameras stop drawing a little past the fog's end, where nothing shows any more.
inline constexpr float kViewDistance = kFogEnd + 10.0f;

}  // namespace bd::scenes
