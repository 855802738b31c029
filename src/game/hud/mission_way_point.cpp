#include "game/hud/mission_way_point.h"

#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/type_builder.h"
#include "engine/render/camera.h"
#include "engine/runtime/engine.h"
#include "game/missions/race_manager.h"

namespace bd::game {

void MissionWayPoint::describe(TypeBuilder<MissionWayPoint>& type) {
  type.field("img", &MissionWayPoint::img)
      .field("target", &MissionWayPoint::target)
      .field("metr", &MissionWayPoint::metr);
}

namespace {

constexpr float kShownFromMetres = 20.0f;  // whole metres beyond this show the marker

// A marker larger than the room it has is centred there rather than clamped to an empty range.
float clampOrCentre(float value, float low, float high) {
  if (low > high) {
    return 0.5f * (low + high);
  }
  return std::fmin(std::fmax(value, low), high);
}

}  // namespace

void MissionWayPoint::onEnable() {
  if (!target || !img) {
    return;
  }
  img->gameObject().setActive(std::trunc(distanceToTarget()) > kShownFromMetres);
}

void MissionWayPoint::onFrame() {
  retarget();
  if (!target) {
    return;
  }
  placeMarker();
  showDistance();
}

void MissionWayPoint::retarget() {
  if (const RaceManager* race = RaceManager::instance.in(engine())) {
    if (GameObject* car = race->myCar.get()) {
      target = car;
    }
  }
}

void MissionWayPoint::placeMarker() {
  const int screenW = engine().screenWidth();
  const int screenH = engine().screenHeight();
  const render::Camera* camera = render::Camera::main(scene());
  // No camera or no screen leaves nothing to project onto: the marker stays where it was.
  if (!img || camera == nullptr || screenW <= 0 || screenH <= 0) {
    return;
  }
  const ui::Rect rect = img->screenRect(screenW, screenH);
  const float halfW = 0.5f * (rect.max.x - rect.min.x);
  const float halfH = 0.5f * (rect.max.y - rect.min.y);
  const Vec3 projected = camera->worldToScreen(target->position(), screenW, screenH);
  if (!std::isfinite(projected.x) || !std::isfinite(projected.y)) {
    return;
  }
  float x = projected.x;
  const Vec3 viewer = gameObject().position();
  if (glm::dot(target->position() - viewer, gameObject().forward()) < 0.0f) {
    x = x < static_cast<float>(screenW / 2) ? static_cast<float>(screenW) - halfW : halfW;
  }
  x = clampOrCentre(x, halfW, static_cast<float>(screenW) - halfW);
  const float y = clampOrCentre(projected.y, halfH, static_cast<float>(screenH) - halfH);
  // Worked out in pixels; the layout holds units.
  img->layout.anchor = Vec2(0.0f);
  img->layout.offset = Vec2(x, y) / img->pixelsPerUnit(screenH);
  placeDistanceBy({x, y}, rect.max.y - rect.min.y, screenH);
}

// The distance goes under the marker, or over it where the marker sits on the bottom edge, so
// that it is read beside the marker wherever that is pinned.
void MissionWayPoint::placeDistanceBy(Vec2 marker, float markerHeight, int screenH) {
  if (!metr) {
    return;
  }
  const float unit = metr->pixelsPerUnit(screenH);
  const float height = metr->layout.size.y * unit;
  const float gap = 0.5f * (markerHeight + height);
  const bool roomBelow = marker.y - gap - 0.5f * height >= 0.0f;
  const float y = roomBelow ? marker.y - gap : marker.y + gap;
  metr->layout.anchor = Vec2(0.0f);
  metr->layout.offset = Vec2(marker.x, std::fmin(y, static_cast<float>(screenH))) / unit;
}

void MissionWayPoint::showDistance() {
  if (!metr) {
    return;
  }
  metr->text = std::to_string(static_cast<long long>(std::trunc(distanceToTarget()))) + "m";
}

float MissionWayPoint::distanceToTarget() const {
  return glm::distance(target->position(), gameObject().position());
}

}  // namespace bd::game
