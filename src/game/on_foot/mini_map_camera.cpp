/*
 * Once per frame this first fits the camera's viewport to the frame image, then picks whom to
 * follow and places the camera over them. The choice is written back to the player field, which is
 * how the last target stays followed once no mode runs.
 */
#include "game/on_foot/mini_map_camera.h"

#include "engine/core/type_builder.h"
#include "engine/math/math.h"
#include "engine/render/camera.h"
#include "engine/runtime/engine.h"

namespace bd::game {

void MiniMapCamera::describe(TypeBuilder<MiniMapCamera>& type) {
  type.field("player", &MiniMapCamera::player)
      .field("frame", &MiniMapCamera::frame)
      .field("modes", &MiniMapCamera::modes)
      .field("targets", &MiniMapCamera::targets)
      .field("heights", &MiniMapCamera::heights);
}

namespace {
constexpr float kLookingDown = 90.0f;
}

int MiniMapCamera::modeInUse() const {
  // Order decides: if entries 1 and 2 both run, 1 is returned.
  for (size_t i = 0; i < modes.size(); ++i) {
    if (modes[i] && modes[i]->isActiveAndEnabled()) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

void MiniMapCamera::onLateFrame() {
  fitFrame();
  GameObject& camera = gameObject();
  float height = camera.position().y;
  const int mode = modeInUse();
  if (mode >= 0) {
    const auto index = static_cast<size_t>(mode);
    const bool hasTarget = index < targets.size() && targets[index];
    player = hasTarget ? targets[index].get() : &modes[index]->gameObject();
    if (index < heights.size()) {
      height = heights[index];
    }
  }
  if (!player) {
    return;
  }
  const Vec3 below = player->position();
  camera.setPosition(Vec3(below.x, height, below.z));
  // Only the heading is taken from the target, so a banking or pitching one does not tilt the map.
  camera.setEulerAngles(Vec3(kLookingDown, player->eulerAngles().y, 0.0f));
}

}  // namespace bd::game

namespace bd::game {

void MiniMapCamera::fitFrame() {
  auto* camera = gameObject().get<render::Camera>();
  const float w = static_cast<float>(engine().screenWidth());
  const float h = static_cast<float>(engine().screenHeight());
  if (!frame || camera == nullptr || w <= 0.0f || h <= 0.0f) {
    return;
  }
  const ui::Rect r = frame->screenRect(engine().screenWidth(), engine().screenHeight());
  // The viewport is in fractions of the screen: a frame from (1440, 810) to (1920, 1080) on a 1920
  // by 1080 screen gives 0.75, 0.75, 0.25, 0.25.
  camera->viewport = {r.min.x / w, r.min.y / h, (r.max.x - r.min.x) / w, (r.max.y - r.min.y) / h};
}

}  // namespace bd::game
