#include "game/hud/mission_way_point.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/type_builder.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/ui_draw_order.h"
#include "engine/runtime/engine.h"
#include "game/hud/clear_spot.h"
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

// The highest top of the shapes drawn in `object`'s branch, or -infinity when none is.
float highestTop(const GameObject& object) {
  float top = -std::numeric_limits<float>::infinity();
  if (!object.activeInHierarchy()) {
    return top;
  }
  if (const auto* shape = object.get<render::MeshRenderer>()) {
    top = object.position().y + 0.5f * shape->size.y * object.lossyScale().y;
  }
  for (const GameObject* child : object.children()) {
    top = std::fmax(top, highestTop(*child));
  }
  return top;
}

// A veil over the whole screen, or a panel that shades it, hides what was drawn before it.
bool coversWhatCameBefore(const ui::Widget& widget) {
  const auto* image = dynamic_cast<const ui::Image*>(&widget);
  return widget.layout.fillScreen || (image != nullptr && image->dimsBehind);
}

float sizeAcross(const ui::Rect& r) {
  return r.max.x - r.min.x;
}

float sizeUp(const ui::Rect& r) {
  return r.max.y - r.min.y;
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
  placeMarkerFor(target->position(), targetHeight());
  showDistance();
}

void MissionWayPoint::retarget() {
  if (const RaceManager* race = RaceManager::instance.in(engine())) {
    if (GameObject* car = race->myCar.get()) {
      target = car;
    }
  }
}

// The marker and its distance are placed as one: the distance under the marker, or over it where
// the marker would go below the bottom edge. In view, the two stand on the thing's top; pinned,
// the marker keeps to the edge. Either way they then move to the nearest place clear of the
// interface's other widgets, so that they never hide a control or a text.
void MissionWayPoint::placeMarkerFor(Vec3 point, float height) {
  const int screenW = engine().screenWidth();
  const int screenH = engine().screenHeight();
  const render::Camera* camera = render::Camera::main(scene());
  // No camera or no screen leaves nothing to project onto: the marker stays where it was.
  if (!img || camera == nullptr || screenW <= 0 || screenH <= 0) {
    return;
  }
  const ui::Rect rect = img->screenRect(screenW, screenH);
  const Vec2 half(0.5f * sizeAcross(rect), 0.5f * sizeUp(rect));
  const Vec3 projected = camera->worldToScreen(point, screenW, screenH);
  const Vec3 top = camera->worldToScreen(point + math::kUp * height, screenW, screenH);
  if (!std::isfinite(projected.x) || !std::isfinite(projected.y)) {
    return;
  }
  const Vec2 screen(static_cast<float>(screenW), static_cast<float>(screenH));
  const float unit = img->pixelsPerUnit(screenH);
  const Vec2 label = metr ? metr->layout.size * unit : Vec2(0.0f);
  Vec2 wanted(projected.x, projected.y);
  const Vec3 viewer = gameObject().position();
  if (glm::dot(point - viewer, gameObject().forward()) < 0.0f) {
    wanted.x = wanted.x < static_cast<float>(screenW / 2) ? screen.x - half.x : half.x;
  } else if (std::isfinite(top.y)) {
    wanted.y = std::fmax(top.y, projected.y) + label.y + half.y;
  }
  wanted.x = clampOrCentre(wanted.x, half.x, screen.x - half.x);
  wanted.y = clampOrCentre(wanted.y, half.y, screen.y - half.y);
  const bool labelBelow = wanted.y - half.y - label.y >= 0.0f;
  // The box of the two, and where the marker's centre sits in it.
  const Vec2 groupHalf(std::fmax(half.x, 0.5f * label.x), half.y + 0.5f * label.y);
  const Vec2 markerInGroup(0.0f, labelBelow ? 0.5f * label.y : -0.5f * label.y);
  const ui::Rect centres{groupHalf, screen - groupHalf};
  // A hidden marker has nothing to keep clear of, and the interface is not gone through for it.
  const std::vector<ui::Rect> taken =
      img->visible() ? widgetsShown(screenW, screenH) : std::vector<ui::Rect>{};
  const Vec2 marker =
      nearestClearSpot(wanted - markerInGroup, groupHalf, centres, taken) + markerInGroup;
  // Worked out in pixels; the layout holds units.
  img->layout.anchor = Vec2(0.0f);
  img->layout.offset = marker / unit;
  if (metr) {
    const float gap = half.y + 0.5f * label.y;
    const Vec2 distanceAt(marker.x, labelBelow ? marker.y - gap : marker.y + gap);
    metr->layout.anchor = Vec2(0.0f);
    metr->layout.offset = distanceAt / metr->pixelsPerUnit(screenH);
  }
}

// In draw order, from the last veil under the marker on: what lies under a veil is hidden. A veil
// drawn over the marker, such as the pause menu's, leaves it where the interface under the veil
// puts it.
std::vector<ui::Rect> MissionWayPoint::widgetsShown(int screenW, int screenH) const {
  std::vector<ui::Rect> shown;
  bool pastTheMarker = false;
  for (const ui::Canvas* canvas : render::canvasesInDrawOrder(scene())) {
    if (canvas->behindScene) {
      continue;
    }
    for (const ui::Widget* widget : render::widgetsInDrawOrder(*canvas)) {
      if (coversWhatCameBefore(*widget)) {
        if (pastTheMarker) {
          return shown;
        }
        shown.clear();
      }
      if (partOfMarker(widget->gameObject())) {
        pastTheMarker = true;
        continue;
      }
      const auto* label = dynamic_cast<const ui::Label*>(widget);
      // An empty label shows nothing.
      if (!widget->layout.fillScreen && (label == nullptr || !label->text.empty())) {
        shown.push_back(widget->screenRect(screenW, screenH));
      }
    }
  }
  return shown;
}

bool MissionWayPoint::partOfMarker(const GameObject& object) const {
  for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
    if ((img && o == &img->gameObject()) || (metr && o == &metr->gameObject())) {
      return true;
    }
  }
  return false;
}

float MissionWayPoint::targetHeight() const {
  const float top = highestTop(*target);
  return std::isfinite(top) ? std::fmax(0.0f, top - target->position().y) : 0.0f;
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
