#pragma once

namespace bd {
class TypeRegistry;
}

namespace bd::physics {

// Registers RigidBody and the colliders, so scenes and scripts can address them by name.
void describePhysicsTypes(TypeRegistry& types);

}  // namespace bd::physics
