#pragma once

#include <string>

#include "engine/anim/animation_controller.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace bd::anim {

// Moves the limbs of a figure built from simple shapes by the parameters of the animation
// controller on the same object: a walk whose swing follows the speed, a breathing stand, a
// raised arm while aiming and a short punch. The scene names the parameters to listen to, so one
// pose serves controllers that speak different words. Limbs are pivots at the hip or shoulder
// that hang down along -y; their pose at the first frame is their rest.
class ProceduralPose : public Component {
 public:
  Ref<GameObject> leftLeg;
  Ref<GameObject> rightLeg;
  Ref<GameObject> leftArm;
  Ref<GameObject> rightArm;
  Ref<GameObject> body;
  // Controller parameters; an empty name is not listened to.
  std::string idleParameter;     // bool: standing still, whatever the walking values say
  std::string forwardParameter;  // float, -1..1
  std::string sideParameter;     // float, -1..1
  std::string aimParameter;      // bool: the right arm points forward
  std::string attackTrigger;     // trigger: one punch of the right arm
  // The walk follows how fast the object really moved this frame instead of the walking
  // parameters, for figures that a navigation agent moves.
  bool walkFromMotion = false;

  static void describe(TypeBuilder<ProceduralPose>& type);
  void onFrame() override;

 private:
  struct Limb {
    Ref<GameObject> posedFor;  // the object whose rest is kept below
    Quat restRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 restPosition{0.0f};
  };
  struct Walk {
    float amount = 0.0f;   // 0 standing .. 1 full stride
    float cadence = 0.0f;  // strides per second
  };

  Walk walkWanted(const AnimationController* controller, float dt);
  Walk walkFromParameters(const AnimationController& controller) const;
  Walk walkFromMovement(float dt);
  void advance(AnimationController* controller, float dt);
  void pose();
  static void place(Limb& limb, const Ref<GameObject>& object, float degreesAboutX);
  void placeBody(float punch);

  AnimationController* controller();

  Limb leftLegRest_, rightLegRest_, leftArmRest_, rightArmRest_, bodyRest_;
  Ref<AnimationController> controller_;  // the object's, as last found
  float stride_ = 0.0f;                  // eased walk amount
  float phase_ = 0.0f;                   // radians through the stride
  float aim_ = 0.0f;                     // eased 0..1
  float breath_ = 0.0f;                  // radians through a breath
  float punchElapsed_ = -1.0f;           // seconds into the punch; negative when none plays
  Vec3 lastPosition_{0.0f};
  bool havePosition_ = false;
};

}  // namespace bd::anim
