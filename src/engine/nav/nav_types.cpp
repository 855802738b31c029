/*
 * Ties the navigation components to their registered names; a new component type needs a line here
 * to be found by name.
 */
#include "engine/nav/nav_types.h"

#include "engine/core/type_builder.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_area_volume.h"
#include "engine/nav/nav_mesh_source.h"

namespace bd::nav {

void describeNavTypes(TypeRegistry& types) {
  registerType<NavAgent>(types, "NavAgent");
  registerType<NavMeshSource>(types, "NavMeshSource");
  registerType<NavAreaVolume>(types, "NavAreaVolume");
}

}  // namespace bd::nav
