#pragma once

#include "engine/math/types.h"

namespace bd {

// Where a body stands on the ground: an oblong across the ground, under a body of some height.
struct Footprint {
  Vec3 base{0.0f};        // the middle of its underside
  Vec2 halfLength{0.0f};  // across the ground, from the middle to the middle of its far end
  float halfWidth = 0.0f;
  float height = 0.0f;
};

}  // namespace bd
