#pragma once

namespace bd {
class TypeRegistry;
}

namespace bd::nav {

// Registers NavAgent, NavMeshSource and NavAreaVolume, so scenes and scripts can address them by
// name.
void describeNavTypes(TypeRegistry& types);

}  // namespace bd::nav
