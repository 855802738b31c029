#include "engine/nav/nav_mesh_source.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/type_builder.h"
#include "engine/nav/nav_world.h"

namespace bd::nav {

void NavMeshSource::describe(TypeBuilder<NavMeshSource>& type) {
  type.field("size", &NavMeshSource::size).field("centre", &NavMeshSource::centre);
}

void NavMeshSource::appendTo(NavGeometry& geometry) const {
  const glm::mat4 toWorld = gameObject().worldMatrix();
  if (shape == SourceShape::Box) {
    geometry.addBox(toWorld, centre, size);
  } else {
    geometry.addTriangles(toWorld, points, indices);
  }
}

// Geometry that comes or goes makes the mesh stale; it is rebuilt when next needed.
void NavMeshSource::onLoad() {
  scene().system<NavWorld>().rebuild();
}

void NavMeshSource::onDestroy() {
  scene().system<NavWorld>().rebuild();
}

}  // namespace bd::nav
