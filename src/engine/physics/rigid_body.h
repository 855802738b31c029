#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/math.h"

class btCompoundShape;
class btRigidBody;
class btCollisionObject;

namespace bd::physics {

class PhysicsWorld;

enum class ForceMode {
  Force,           // mass-dependent, over the step
  Acceleration,    // mass-independent, over the step
  Impulse,         // mass-dependent, at once
  VelocityChange,  // mass-independent, at once
};

enum class Axis { X = 0, Y = 1, Z = 2 };

// A body moved by the simulation. Its object and the body stay one: the step moves the object,
// and moving the object by hand moves the body.
class RigidBody : public Component {
 public:
  RigidBody();
  ~RigidBody() override;

  float mass() const { return mass_; }
  void setMass(float mass);
  float drag() const { return drag_; }
  void setDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float drag);
  bool isKinematic() const { return kinematic_; }
  void setKinematic(bool kinematic);
  // An interpolating body is shown between its last two steps on the frames that fall between
  // them, so that it and what follows it move smoothly whatever the frame rate; its step hooks,
  // contacts and queries still see the stepped pose. It trails the simulation by up to a step.
  bool interpolates() const { return interpolate_; }
  void setInterpolate(bool interpolate) { interpolate_ = interpolate; }

  Vec3 velocity() const;
  void setVelocity(Vec3 velocity);
  Vec3 angularVelocity() const;  // radians per second about world axes
  void setAngularVelocity(Vec3 velocity);
  float speed() const { return glm::length(velocity()); }
  void addForce(Vec3 force, ForceMode mode = ForceMode::Force);

  // Freezes hold about world axes; they can be set and released at any time.
  void setFreezePosition(Axis axis, bool frozen);
  void setFreezeRotation(Axis axis, bool frozen);
  bool positionFrozen(Axis axis) const;
  bool rotationFrozen(Axis axis) const;

  static void describe(TypeBuilder<RigidBody>& type);
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  // Used by the world and the colliders.
  btRigidBody& bullet() const { return *body_; }
  void join(Collider& collider);
  void leave(Collider& collider);
  Collider* colliderAt(int childIndex) const;
  int layer() const;
  // Pose handling around a step.
  void noteBeforeStep();
  Vec3 velocityBeforeStep() const { return velocityBeforeStep_; }
  void followObjectIfMoved();
  void teleportToObject(bool keepVelocity);
  void writePoseToObject();
  // Frame-side pose of an interpolating body: between the steps, and back to the stepped pose
  // before the next step. Either leaves alone an object that was moved by hand in between.
  void showBetweenSteps(float fraction);
  void showSteppedPose();

 private:
  void rebuildShape();
  bool objectWhereWritten() const;
  void applyMass();
  void applyFactors();
  void applyDamping();
  void applyKinematic();

  std::unique_ptr<btCompoundShape> compound_;
  std::unique_ptr<btRigidBody> body_;
  std::vector<Collider*> colliders_;  // compound children, in order
  PhysicsWorld* world_ = nullptr;
  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool kinematic_ = false;
  bool interpolate_ = false;
  bool showingBetween_ = false;
  uint8_t frozenPosition_ = 0;  // one bit per axis
  uint8_t frozenRotation_ = 0;
  Vec3 velocityBeforeStep_{0.0f};
  Vec3 writtenPosition_{0.0f};
  Quat writtenRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  Vec3 positionBeforeStep_{0.0f};
  Quat rotationBeforeStep_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace bd::physics
