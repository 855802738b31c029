#pragma once

#include "engine/math/math.h"

namespace bd {
class Scene;
}

namespace bd::render {

// What the shaders need to know about the scene's light and air for one frame.
struct SceneLighting {
  Vec3 lightDirection{0.0f, -1.0f, 0.0f};  // the way the light travels, unit length
  Vec3 lightColour{1.0f};                  // colour times intensity
  float ambient = 0.35f;
  Vec3 fogColour{0.7f, 0.78f, 0.85f};
  float fogStart = 80.0f;
  float fogEnd = 400.0f;
};

// From the first enabled DirectionalLight and Environment on active objects; a default sun and
// air where the scene has none.
SceneLighting lightingOf(const Scene& scene);

}  // namespace bd::render
