/*
 * Enters the animation components, the parameter holder and the pose that reads it, into the given
 * type registry.
 */
#include "engine/anim/anim_types.h"

#include "engine/anim/animation_controller.h"
#include "engine/anim/procedural_pose.h"
#include "engine/core/type_builder.h"

namespace bd::anim {

void describeAnimTypes(TypeRegistry& types) {
  registerType<AnimationController>(types, "AnimationController");
  registerType<ProceduralPose>(types, "ProceduralPose");
}

}  // namespace bd::anim
