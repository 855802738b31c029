#pragma once

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace bd::render {

// The sun of a scene: it shines along its object's forward. The first one that is enabled on an
// active object lights the scene.
class DirectionalLight : public Component {
 public:
  Vec3 colour{1.0f};
  float intensity = 1.0f;
  float ambient = 0.35f;  // the share of the colour that reaches faces turned away
  static void describe(TypeBuilder<DirectionalLight>& type);
};

}  // namespace bd::render
