#pragma once

#include <glm/mat4x4.hpp>

#include "engine/math/types.h"

namespace bd::math {

// A placement relative to a parent, as the scene graph stores it.
struct Pose {
  Vec3 position{0.0f};
  Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  // w first: no rotation
  Vec3 scale{1.0f};
};

// T * R * S: a point is scaled, then rotated, then moved.
glm::mat4 toMatrix(const Pose& p);

}  // namespace bd::math
