/*
 * Places the arrow each late frame by working in picture units, where 1 is the way from the middle
 * to an edge. The target's ground offset is split along the picture's right and up axes, divided
 * by the half-sizes at the target's depth and pulled in to the `edge` share. Position and size are
 * then scaled by `drawnAt`, which matches the smaller picture at the arrow's nearer depth.
 */
#include "game/hud/map_edge_arrow.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/type_builder.h"
#include "engine/math/math.h"
#include "engine/render/camera.h"
#include "engine/runtime/engine.h"

namespace bd::game {

void MapEdgeArrow::describe(TypeBuilder<MapEdgeArrow>& type) {
  type.field("map", &MapEdgeArrow::map)
      .field("target", &MapEdgeArrow::target)
      .field("shape", &MapEdgeArrow::shape)
      .field("edge", &MapEdgeArrow::edge)
      .field("inside", &MapEdgeArrow::inside)
      .field("drawnAt", &MapEdgeArrow::drawnAt)
      .field("length", &MapEdgeArrow::length)
      .computed("pointing", FieldKind::Plain, [](MapEdgeArrow& c) { return c.pointing(); });
}

namespace {

// How wide the picture is for how tall, on this screen.
float aspectOf(const render::Camera& camera, const Engine& engine) {
  const float wide = camera.viewport.width * static_cast<float>(engine.screenWidth());
  const float tall = camera.viewport.height * static_cast<float>(engine.screenHeight());
  return tall > 0.0f ? wide / tall : 1.0f;
}

}  // namespace

// The map looks straight down on what it follows, the top of its picture along that one's
// heading; the picture's half-size at a depth is that depth times the tangent of half the view.
void MapEdgeArrow::onLateFrame() {
  const render::Camera* camera = map ? map->gameObject().get<render::Camera>() : nullptr;
  if (camera == nullptr || !map->player || !target) {
    show(false);
    return;
  }
  const GameObject& below = *map->player;
  const Quat turn = math::angleAxis(below.eulerAngles().y, math::kUp);
  const Vec3 up = turn * math::kForward;
  const Vec3 right = turn * math::kRight;
  const Vec3 centre = below.position();
  const Vec3 toTarget = target->position() - centre;
  const float cameraHeight = map->gameObject().position().y;
  const float depth = cameraHeight - target->position().y;
  const float halfTall = depth * std::tan(glm::radians(camera->fieldOfView * 0.5f));
  const float halfWide = halfTall * aspectOf(*camera, engine());
  // A target level with the camera or above it gives no positive depth; leaving here also keeps
  // the divisions below from dividing by zero.
  if (halfTall <= 0.0f || halfWide <= 0.0f) {
    show(false);
    return;
  }
  const float across = glm::dot(toTarget, right) / halfWide;
  const float along = glm::dot(toTarget, up) / halfTall;
  // The larger axis decides, since the picture is a rectangle: 2 across and 1 along give a reach
  // of 2.
  const float reach = std::max(std::abs(across), std::abs(along));
  if (reach <= inside) {
    show(false);
    return;
  }
  // For that target the defaults give 0.82 / 2 * 0.4 = 0.164, so the arrow sits 0.328 of the
  // half-width out at the target's depth, which is 0.82 at its own.
  const float scale = edge / reach * drawnAt;
  const Vec3 at = centre + right * (across * scale * halfWide) + up * (along * scale * halfTall);
  GameObject& arrow = gameObject();
  arrow.setPosition({at.x, cameraHeight - depth * drawnAt, at.z});
  arrow.setRotation(math::lookRotation(Vec3(toTarget.x, 0.0f, toTarget.z), math::kUp));
  arrow.setLocalScale(Vec3(length * halfTall * drawnAt));
  show(true);
}

// Switches `shape`, whose active state is what pointing() reports.
void MapEdgeArrow::show(bool shown) {
  if (shape) {
    shape->setActive(shown);
  }
}

}  // namespace bd::game
