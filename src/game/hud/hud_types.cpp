#include "game/hud/hud_types.h"

#include "engine/core/type_builder.h"
#include "game/hud/rotate_object.h"

namespace bd::game {

void describeHudTypes(TypeRegistry& types) {
  describe<RotateObject>(types, "RotateObject").field("hiz", &RotateObject::hiz);
}

}  // namespace bd::game
