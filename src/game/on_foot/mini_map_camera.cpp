/*
 * Rebuilds the camera's position and angles from the player late in each frame, and leaves the
 * camera alone while no player is set.
 */
#include "game/on_foot/mini_map_camera.h"

#include "engine/core/type_builder.h"
#include "engine/math/math.h"

namespace bd::game {

void MiniMapCamera::describe(TypeBuilder<MiniMapCamera>& type) {
  type.field("player", &MiniMapCamera::player);
}

namespace {
constexpr float kLookingDown = 90.0f;
}

void MiniMapCamera::onLateFrame() {
  if (!player) {
    return;
  }
  GameObject& camera = gameObject();
  const Vec3 below = player->position();
  camera.setPosition(Vec3(below.x, camera.position().y, below.z));
  // Only the heading is taken over, so a player who pitches or rolls does not tilt the map.
  camera.setEulerAngles(Vec3(kLookingDown, player->eulerAngles().y, 0.0f));
}

}  // namespace bd::game
