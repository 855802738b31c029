#pragma once

#include "engine/core/scene.h"

namespace bd::render {
class Camera;
}

// The camera and the sun of a scene.
namespace bd::scenes {

struct Shot {
  Vec3 position{0.0f};
  Vec3 angles{0.0f};  // euler degrees
  float fieldOfView = 60.0f;
  bool clearColour = true;  // false: what is behind the scene (a background picture) shows
  Vec3 background{0.55f, 0.72f, 0.9f};
};

render::Camera& makeMainCamera(Scene& scene, const Shot& shot);
GameObject& makeSun(Scene& scene, Vec3 angles, float ambient = 0.35f);

}  // namespace bd::scenes
