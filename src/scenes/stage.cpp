/*
 * Builds a scene's two fixed objects: a tagged main camera set up from a Shot, and a sun whose
 * direction comes from its object's euler angles.
 */
#include "scenes/stage.h"

#include "engine/render/camera.h"
#include "engine/render/light.h"

namespace bd::scenes {

render::Camera& makeMainCamera(Scene& scene, const Shot& shot) {
  GameObject& object = scene.create("Main Camera");
  object.setTag("MainCamera");
  object.setPosition(shot.position);
  object.setEulerAngles(shot.angles);
  auto& camera = object.add<render::Camera>();
  camera.fieldOfView = shot.fieldOfView;
  camera.clearColour = shot.clearColour;
  camera.background = shot.background;
  return camera;
}

GameObject& makeSun(Scene& scene, Vec3 angles, float ambient) {
  GameObject& sun = scene.create("Sun");
  sun.setEulerAngles(angles);
  // Only the ambient level is set here; the light's other values keep their defaults.
  sun.add<render::DirectionalLight>().ambient = ambient;
  return sun;
}

}  // namespace bd::scenes
