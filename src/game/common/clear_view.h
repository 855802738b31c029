#pragma once

#include <cstdint>

#include "engine/math/math.h"
#include "engine/physics/layers.h"

namespace bd {
class GameObject;
}

namespace bd::physics {
class PhysicsWorld;
}

namespace bd::game {

// A following camera's line of sight: from what it follows to where it would stand.
struct ViewLine {
  Vec3 target{0.0f};                // where the line starts, inside what is followed
  Vec3 wanted{0.0f};                // where the camera would stand with nothing in the way
  const GameObject* own = nullptr;  // what is followed: its body is never in the way
  uint32_t layerMask = physics::kDefaultQueryMask;  // what can stand in the way
};

// How far the camera's centre keeps from a solid thing: its near plane (0.2 m ahead, as wide as
// the widest phone screen makes it) then stays out of it.
inline constexpr float kViewClearance = 0.35f;

// Where the camera stands: at the wanted place when nothing solid lies on the line, else short of
// the first solid thing the line meets, on the near side of it. Trigger volumes and the followed
// body are passed through.
Vec3 clearViewPlace(const physics::PhysicsWorld& world, const ViewLine& line);

}  // namespace bd::game
