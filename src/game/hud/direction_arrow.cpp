#include "game/hud/direction_arrow.h"

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/type_builder.h"
#include "engine/math/rotation.h"

namespace bd::game {

void DirectionArrow::describe(TypeBuilder<DirectionArrow>& type) {
  type.field("target", &DirectionArrow::target);
}

void DirectionArrow::onFrame() {
  if (!target) {
    return;
  }
  const Vec3 toTarget = target->position() - gameObject().position();
  // A target at the arrow's own place gives no direction: the arrow keeps its last heading
  // rather than turning to a rotation made of NaN.
  if (glm::dot(toTarget, toTarget) <= 0.0f) {
    return;
  }
  gameObject().setRotation(math::lookRotation(toTarget, math::kUp));
}

}  // namespace bd::game
