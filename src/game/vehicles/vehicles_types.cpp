#include "game/vehicles/vehicles_types.h"

#include "engine/core/type_builder.h"

namespace bd::game {

void describeVehiclesTypes(TypeRegistry& /*types*/) {}

}  // namespace bd::game
