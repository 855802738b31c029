#include "game/common/clear_view.h"

#include <algorithm>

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
  // A hair short of touching, so that a line of sight that starts there meets the same wall.
  constexpr float kSkin = 0.02f;
  return line.target + along * (std::max(0.0f, hit->distance - kSkin) / length);
}

}  // namespace bd::game
