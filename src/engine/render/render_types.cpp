#include "engine/render/render_types.h"

#include "engine/core/type_builder.h"
#include "engine/render/mesh_renderer.h"

namespace bd::render {

void describeRenderTypes(TypeRegistry& types) {
  describe<MeshRenderer>(types, "MeshRenderer").field("size", &MeshRenderer::size);
}

}  // namespace bd::render
