#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/math/math.h"

namespace bd::physics {

// The engine's axes go to Bullet unchanged; only the storage order of quaternions differs.
inline btVector3 toBullet(Vec3 v) {
  return {v.x, v.y, v.z};
}
inline Vec3 fromBullet(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
inline btQuaternion toBullet(Quat q) {
  return {q.x, q.y, q.z, q.w};
}
inline Quat fromBullet(const btQuaternion& q) {
  return {q.w(), q.x(), q.y(), q.z()};
}
inline btTransform toBullet(Vec3 position, Quat rotation) {
  return btTransform(toBullet(rotation), toBullet(position));
}

}  // namespace bd::physics
