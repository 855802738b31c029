/*
 * Registers the fog's colour and distances with the type builder under their field names.
 */
#include "engine/render/environment.h"

#include "engine/core/type_builder.h"

namespace bd::render {

void Environment::describe(TypeBuilder<Environment>& type) {
  type.field("fogColour", &Environment::fogColour)
      .field("fogStart", &Environment::fogStart)
      .field("fogEnd", &Environment::fogEnd);
}

}  // namespace bd::render
