#pragma once

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace bd::render {

// The air of a scene: fog grows from nothing at fogStart to full at fogEnd (metres from the
// camera). One per scene; without one the scene gets these values.
class Environment : public Component {
 public:
  Vec3 fogColour{0.7f, 0.78f, 0.85f};
  float fogStart = 80.0f;
  float fogEnd = 400.0f;
  static void describe(TypeBuilder<Environment>& type);
};

}  // namespace bd::render
