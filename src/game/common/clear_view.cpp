#include "game/common/clear_view.h"

#include "engine/physics/physics_world.h"

namespace bd::game {

Vec3 clearViewPlace(const physics::PhysicsWorld& world, const ViewLine& line) {
  const Vec3 along = line.wanted - line.target;
  const float length = glm::length(along);
  if (!(length > 1e-4f)) {
    return line.wanted;
  }
  const auto hit =
      world.sphereCast(line.target, along, kViewClearance, length, line.layerMask, line.own);
  if (!hit) {
    return line.wanted;
  }
  return line.target + along * (hit->distance / length);
}

}  // namespace bd::game
