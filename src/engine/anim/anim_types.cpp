#include "engine/anim/anim_types.h"

#include "engine/anim/animation_controller.h"
#include "engine/core/type_builder.h"

namespace bd::anim {

void describeAnimTypes(TypeRegistry& types) {
  describe<AnimationController>(types, "AnimationController")
      .computed("parameters", FieldKind::Plain,
                [](AnimationController& controller) { return controller.describe(); });
}

}  // namespace bd::anim
