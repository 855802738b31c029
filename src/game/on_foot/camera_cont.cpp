#include "game/on_foot/camera_cont.h"

#include <algorithm>

#include "engine/core/type_builder.h"
#include "engine/input/input.h"
#include "engine/math/math.h"
#include "engine/physics/physics_world.h"
#include "engine/runtime/engine.h"
#include "game/common/clear_view.h"

namespace bd::game {

void CameraCont::describe(TypeBuilder<CameraCont>& type) {
  type.field("sens", &CameraCont::sens)
      .field("body", &CameraCont::body)
      .field("views", &CameraCont::views)
      .field("head", &CameraCont::head)
      .computed("pitch", FieldKind::Plain, [](CameraCont& c) { return c.pitch(); });
}

void CameraCont::onStart() {
  rests_.clear();
  for (const Ref<GameObject>& view : views) {
    rests_.push_back(view ? Rest{view->localPosition(), view->localRotation()} : Rest{});
  }
}

// The pointer axes hold this frame's movement, so the turn is that movement times the
// sensitivity, not scaled by the frame time. While the game stands still (paused) a drag turns
// nothing, as it did when the turn was scaled by the game's frame time.
void CameraCont::onFrame() {
  if (engine().clock().timeScale <= 0.0f) {
    return;
  }
  input::Input& input = engine().input();
  pitch_ = std::clamp(pitch_ - input.axis(input::kMouseY) * sens, -kPitchLimit, kPitchLimit);
  if (!body) {
    return;
  }
  // About the body's own up axis; a positive angle turns it to its right.
  const float turn = input.axis(input::kMouseX) * sens;
  body->setLocalRotation(body->localRotation() * math::angleAxis(turn, math::kUp));
}

// After the frame's walking, so the line of sight starts where the body is drawn.
void CameraCont::onLateFrame() {
  if (!body) {
    return;
  }
  for (size_t i = 0; i < views.size() && i < rests_.size(); ++i) {
    if (views[i] && views[i]->activeInHierarchy()) {
      place(*views[i], rests_[i]);
    }
  }
}

// The view swings about the line across the head at its own side of the body (a view beside the
// shoulder stays beside it), so the body stays in the picture as it tilts. Its line of sight
// runs from the head out to that side, then back to the view: a wall at the shoulder stops it
// too.
void CameraCont::place(GameObject& view, const Rest& rest) {
  const Quat tilt = math::angleAxis(pitch_, math::kRight);
  const Vec3 turnsAbout{rest.position.x, head.y, head.z};
  view.setLocalPosition(turnsAbout + tilt * (rest.position - turnsAbout));
  view.setLocalRotation(tilt * rest.rotation);
  const auto& world = engine().system<physics::PhysicsWorld>();
  const Vec3 side = clearViewPlace(
      world, {body->pointToWorld(head), body->pointToWorld(turnsAbout), body.get(), layerMask});
  view.setPosition(clearViewPlace(world, {side, view.position(), body.get(), layerMask}));
}

}  // namespace bd::game
