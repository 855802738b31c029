#include "game/on_foot/camera_cont.h"

#include <algorithm>

#include "engine/core/type_builder.h"
#include "engine/input/input.h"
#include "engine/math/math.h"
#include "engine/runtime/engine.h"

namespace bd::game {

void CameraCont::describe(TypeBuilder<CameraCont>& type) {
  type.field("sens", &CameraCont::sens)
      .field("body", &CameraCont::body)
      .computed("pitch", FieldKind::Plain, [](CameraCont& c) { return c.pitch(); });
}

namespace {
constexpr float kPitchLimit = 80.0f;
}

void CameraCont::onFrame() {
  input::Input& input = engine().input();
  const float degreesPerUnit = sens * engine().clock().delta();
  pitch_ =
      std::clamp(pitch_ - input.axis(input::kMouseY) * degreesPerUnit, -kPitchLimit, kPitchLimit);
  if (!body) {
    return;
  }
  // About the body's own up axis; a positive angle turns it to its right.
  const float turn = input.axis(input::kMouseX) * degreesPerUnit;
  body->setLocalRotation(body->localRotation() * math::angleAxis(turn, math::kUp));
}

}  // namespace bd::game
