#include "engine/anim/anim_types.h"

#include "engine/anim/animation_controller.h"
#include "engine/anim/procedural_pose.h"
#include "engine/core/type_builder.h"

namespace bd::anim {

void describeAnimTypes(TypeRegistry& types) {
  describe<AnimationController>(types, "AnimationController")
      .computed("parameters", FieldKind::Plain,
                [](AnimationController& controller) { return controller.describe(); });
  describe<ProceduralPose>(types, "ProceduralPose")
      .field("leftLeg", &ProceduralPose::leftLeg)
      .field("rightLeg", &ProceduralPose::rightLeg)
      .field("leftArm", &ProceduralPose::leftArm)
      .field("rightArm", &ProceduralPose::rightArm)
      .field("body", &ProceduralPose::body)
      .field("idleParameter", &ProceduralPose::idleParameter)
      .field("forwardParameter", &ProceduralPose::forwardParameter)
      .field("sideParameter", &ProceduralPose::sideParameter)
      .field("aimParameter", &ProceduralPose::aimParameter)
      .field("attackTrigger", &ProceduralPose::attackTrigger)
      .field("walkFromMotion", &ProceduralPose::walkFromMotion);
}

}  // namespace bd::anim
