#include "engine/physics/wheel_collider.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace bd::physics {

void WheelCollider::onEnable() {
  // Until the world has placed the wheel, it is where it hangs from.
  pose_.position = gameObject().position();
  pose_.rotation = gameObject().rotation();
  world_ = &engine().system<PhysicsWorld>();
  world_->addWheel(*this);
}

void WheelCollider::onDisable() {
  if (world_ != nullptr) {
    world_->removeWheel(*this);
    world_ = nullptr;
  }
  grounded_ = false;
}

RigidBody* WheelCollider::body() const {
  for (GameObject* at = &gameObject(); at != nullptr; at = at->parent()) {
    if (auto* found = at->get<RigidBody>(); found != nullptr && found->isActiveAndEnabled()) {
      return found;
    }
  }
  return nullptr;
}

}  // namespace bd::physics
