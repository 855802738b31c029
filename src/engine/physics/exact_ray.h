#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

namespace bd::physics {

// Bullet's default ray against a convex shape is approximate, and its error grows with the
// shape: on a city's wide floor boxes it lands centimetres to tenths of a metre off. The GJK cast
// is exact.
inline void useExactConvexTest(btCollisionWorld::RayResultCallback& ray) {
  ray.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
}

}  // namespace bd::physics
