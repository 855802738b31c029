/*
 * Registers the component types of the renderer under their names in one registry. A new component
 * type needs a line here as well as its own describe().
 */
#include "engine/render/render_types.h"

#include "engine/core/type_builder.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_effect.h"

namespace bd::render {

void describeRenderTypes(TypeRegistry& types) {
  registerType<MeshRenderer>(types, "MeshRenderer");
  registerType<Camera>(types, "Camera");
  registerType<DirectionalLight>(types, "DirectionalLight");
  registerType<Environment>(types, "Environment");
  registerType<ParticleEffect>(types, "ParticleEffect");
}

}  // namespace bd::render
