#include "engine/anim/anim_types.h"

#include "engine/anim/animation_controller.h"
#include "engine/anim/procedural_pose.h"
#include "engine/core/type_builder.h"

namespace bd::anim {

void describeAnimTypes(TypeRegistry& types) {
  auto builder = describe<AnimationController>(types, "AnimationController");
  builder.computed("parameters", FieldKind::Plain,
                   [](AnimationController& controller) { return controller.describe(); });
  // `param.NAME` in a script; a parameter never set reads as nothing set yet (false).
  builder.info().extraMember = [](Component& c, std::string_view member) -> std::optional<Value> {
    constexpr std::string_view kPrefix = "param.";
    if (!member.starts_with(kPrefix)) {
      return std::nullopt;
    }
    const auto& controller = static_cast<AnimationController&>(c);
    return controller.parameter(member.substr(kPrefix.size())).value_or(Value(false));
  };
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
