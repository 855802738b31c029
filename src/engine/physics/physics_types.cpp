#include "engine/physics/physics_types.h"

#include "engine/core/type_builder.h"
#include "engine/physics/character_mover.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"

namespace bd::physics {

void describePhysicsTypes(TypeRegistry& types) {
  registerType<RigidBody>(types, "RigidBody");
  registerType<Collider>(types, "Collider");
  registerType<BoxCollider, Collider>(types, "BoxCollider");
  registerType<SphereCollider, Collider>(types, "SphereCollider");
  registerType<CapsuleCollider, Collider>(types, "CapsuleCollider");
  registerType<MeshCollider, Collider>(types, "MeshCollider");
  registerType<WheelCollider>(types, "WheelCollider");
  registerType<CharacterMover>(types, "CharacterMover");
}

}  // namespace bd::physics
