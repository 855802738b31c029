/*
 * Registers the sun's colour, intensity and ambient share by name with the type system's builder.
 */
#include "engine/render/light.h"

#include "engine/core/type_builder.h"

namespace bd::render {

void DirectionalLight::describe(TypeBuilder<DirectionalLight>& type) {
  type.field("colour", &DirectionalLight::colour)
      .field("intensity", &DirectionalLight::intensity)
      .field("ambient", &DirectionalLight::ambient);
}

}  // namespace bd::render
