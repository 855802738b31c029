/*
 * Ties a wheel to the physics world while it is enabled: enabling registers it, disabling takes it
 * out. In between, contact and pose come back through setState, and body() searches afresh on each
 * call, so no body pointer is kept here that could go stale.
 */
#include "engine/physics/wheel_collider.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/type_builder.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace bd::physics {

void WheelCollider::describe(TypeBuilder<WheelCollider>& type) {
  type.field("radius", &WheelCollider::radius)
      .field("suspensionDistance", &WheelCollider::suspensionDistance)
      .field("spring", &WheelCollider::spring)
      .field("damper", &WheelCollider::damper)
      .field("friction", &WheelCollider::friction)
      .field("rollInfluence", &WheelCollider::rollInfluence)
      .field("motorTorque", &WheelCollider::motorTorque)
      .field("brakeTorque", &WheelCollider::brakeTorque)
      .field("steerAngle", &WheelCollider::steerAngle)
      .computed("isGrounded", FieldKind::Plain, [](WheelCollider& w) { return w.isGrounded(); });
}

void WheelCollider::onEnable() {
  // Until the world has placed the wheel, it is where it hangs from.
  pose_.position = gameObject().position();
  pose_.rotation = gameObject().rotation();
  world_ = &scene().system<PhysicsWorld>();
  world_->addWheel(*this);
}

void WheelCollider::onDisable() {
  // Null when the wheel is not registered, so a repeated call does no second removal.
  if (world_ != nullptr) {
    world_->removeWheel(*this);
    world_ = nullptr;
  }
  grounded_ = false;
}

RigidBody* WheelCollider::body() const {
  for (GameObject* at = &gameObject(); at != nullptr; at = at->parent()) {
    // A disabled body is passed over, so the wheel belongs to the next enabled one further up.
    if (auto* found = at->get<RigidBody>(); found != nullptr && found->isActiveAndEnabled()) {
      return found;
    }
  }
  return nullptr;
}

}  // namespace bd::physics
