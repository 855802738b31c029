#include "engine/render/render_types.h"

#include "engine/core/type_builder.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_effect.h"

namespace bd::render {

void describeRenderTypes(TypeRegistry& types) {
  describe<MeshRenderer>(types, "MeshRenderer").field("size", &MeshRenderer::size);
  describe<Camera>(types, "Camera")
      .field("fieldOfView", &Camera::fieldOfView)
      .field("nearClip", &Camera::nearClip)
      .field("farClip", &Camera::farClip)
      .field("depth", &Camera::depth)
      .field("clearColour", &Camera::clearColour)
      .field("background", &Camera::background);
  describe<DirectionalLight>(types, "DirectionalLight")
      .field("colour", &DirectionalLight::colour)
      .field("intensity", &DirectionalLight::intensity)
      .field("ambient", &DirectionalLight::ambient);
  describe<Environment>(types, "Environment")
      .field("fogColour", &Environment::fogColour)
      .field("fogStart", &Environment::fogStart)
      .field("fogEnd", &Environment::fogEnd);
  describe<ParticleEffect>(types, "ParticleEffect")
      .field("emissionRate", &ParticleEffect::emissionRate)
      .field("lifetime", &ParticleEffect::lifetime)
      .field("speed", &ParticleEffect::speed)
      .field("spread", &ParticleEffect::spread)
      .field("gravity", &ParticleEffect::gravity)
      .field("size", &ParticleEffect::size)
      .field("endSize", &ParticleEffect::endSize)
      .field("colour", &ParticleEffect::colour)
      .field("duration", &ParticleEffect::duration)
      .field("looping", &ParticleEffect::looping)
      .field("playOnStart", &ParticleEffect::playOnStart)
      .field("maxParticles", &ParticleEffect::maxParticles)
      .computed("isPlaying", FieldKind::Plain, [](ParticleEffect& p) { return p.isPlaying(); })
      .operation("play", &ParticleEffect::play)
      .operation("stop", &ParticleEffect::stop);
}

}  // namespace bd::render
