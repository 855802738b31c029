#pragma once

#include "engine/math/math.h"

namespace bd {

class GameObject;
class Collider;

// A first touch between two solid colliders, as seen from one of them. The pointers hold for the
// duration of the report only.
struct Collision {
  GameObject* other = nullptr;
  Collider* otherCollider = nullptr;
  Collider* ownCollider = nullptr;
  float impactSpeed = 0.0f;  // speed of the two bodies towards each other before the step
  Vec3 point{0.0f};
  Vec3 normal{0.0f};  // from the other object towards this one
};

}  // namespace bd
