/*
 * Registers the mesh renderer's size, layer and colour by name, the colour as a copy read from its
 * material.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/type_builder.h"

namespace bd::render {

void MeshRenderer::describe(TypeBuilder<MeshRenderer>& type) {
  type.field("size", &MeshRenderer::size)
      .field("layer", &MeshRenderer::layer)
      .computed("colour", FieldKind::Plain, [](MeshRenderer& r) { return r.material.colour; });
}

}  // namespace bd::render
