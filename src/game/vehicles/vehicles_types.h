/*
 * Declares the one call that registers the vehicle component types.
 */
#pragma once

namespace bd {
class TypeRegistry;
}

namespace bd::game {
void describeVehiclesTypes(TypeRegistry& types);
}
