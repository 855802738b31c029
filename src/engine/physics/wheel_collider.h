#pragma once

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace bd::physics {

class PhysicsWorld;
class RigidBody;

// A wheel of the RigidBody on this object or the nearest one above it: a ray down from the
// wheel's object with a spring and damper, rolling and gripping on whatever it finds. The wheel's
// own object marks where the suspension hangs from; it is not moved by the wheel.
class WheelCollider : public Component {
 public:
  float radius = 0.35f;
  float suspensionDistance = 0.3f;  // travel of the suspension, in metres
  float spring = 35000.0f;          // newtons per metre of compression
  float damper = 4500.0f;           // newtons per metre per second
  float friction = 1.5f;            // how hard the tyre grips before it slides
  // How much the sideways grip leans the body: 1 as the tyre's contact would, less as though
  // the grip acted nearer the centre of mass, which keeps a tall body from rolling over.
  float rollInfluence = 1.0f;

  float motorTorque = 0.0f;  // newton metres; positive drives forward
  float brakeTorque = 0.0f;  // newton metres
  float steerAngle = 0.0f;   // degrees; positive turns right

  static void describe(TypeBuilder<WheelCollider>& type);
  void onEnable() override;
  void onDisable() override;

  // The body the wheel pushes, or null while there is none.
  RigidBody* body() const;
  bool isGrounded() const { return grounded_; }
  // Where the wheel is and how it is turned, rolling and steering included; before the first
  // step that places it, where its object is.
  math::Pose worldPose() const { return pose_; }

  // Set by the world each step.
  void setState(bool grounded, math::Pose pose) {
    grounded_ = grounded;
    pose_ = pose;
  }

 private:
  PhysicsWorld* world_ = nullptr;
  bool grounded_ = false;
  math::Pose pose_;
};

}  // namespace bd::physics
