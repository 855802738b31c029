/*
 * Registers the physics components with the type registry, so that their members can be reached by
 * name. Most members are bound straight to the C++ field, while those of RigidBody go through
 * property, which wraps a getter and a setter that parses text. Values worked out by the
 * component, such as isGrounded and speed, are given a getter only.
 */
#include "engine/physics/physics_types.h"

#include <utility>

#include "engine/core/type_builder.h"
#include "engine/physics/character_mover.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"

namespace bd::physics {

namespace {

// A script member that goes through the body's setters, so that the simulation sees the change.
template <class M, class Get, class Set>
void property(TypeBuilder<RigidBody>& builder, std::string name, Get get, Set set) {
  // The two lambdas capture get and set by value because the field entry outlives this call. Their
  // casts are unchecked, so the entry may only be used on a RigidBody.
  FieldInfo f;
  f.name = std::move(name);
  f.get = [get](Component& c) { return Value(get(static_cast<RigidBody&>(c))); };
  f.set = [set](Component& c, std::string_view text) {
    // Parsing into a local first means malformed text leaves the body as it was.
    M value{};
    if (!FieldTraits<M>::write(value, text)) {
      return WriteResult::Malformed;
    }
    set(static_cast<RigidBody&>(c), value);
    return WriteResult::Ok;
  };
  builder.info().fields.push_back(std::move(f));
}

void describeRigidBody(TypeRegistry& types) {
  auto builder = describe<RigidBody>(types, "RigidBody");
  property<Vec3>(
      builder, "velocity", [](RigidBody& b) { return b.velocity(); },
      [](RigidBody& b, Vec3 v) { b.setVelocity(v); });
  // The value type is spelled out in each call because it cannot be deduced from the lambdas.
  property<float>(
      builder, "mass", [](RigidBody& b) { return b.mass(); },
      [](RigidBody& b, float m) { b.setMass(m); });
  property<bool>(
      builder, "isKinematic", [](RigidBody& b) { return b.isKinematic(); },
      [](RigidBody& b, bool k) { b.setKinematic(k); });
  builder.computed("speed", FieldKind::Plain, [](RigidBody& b) { return b.speed(); });
}

}  // namespace

void describePhysicsTypes(TypeRegistry& types) {
  describeRigidBody(types);
  // These writes run no setter: a new layer, for one, takes effect when the collider is next
  // enabled, as onEnable copies it.
  describe<Collider>(types, "Collider")
      .field("isTrigger", &Collider::isTrigger)
      .field("layer", &Collider::layer)
      .field("centre", &Collider::centre);
  // The second type argument names the base, so the shapes list only what they add to Collider.
  describe<BoxCollider, Collider>(types, "BoxCollider").field("size", &BoxCollider::size);
  describe<SphereCollider, Collider>(types, "SphereCollider")
      .field("radius", &SphereCollider::radius);
  describe<CapsuleCollider, Collider>(types, "CapsuleCollider")
      .field("radius", &CapsuleCollider::radius)
      .field("height", &CapsuleCollider::height);
  describe<MeshCollider, Collider>(types, "MeshCollider");
  describe<WheelCollider>(types, "WheelCollider")
      .field("radius", &WheelCollider::radius)
      .field("suspensionDistance", &WheelCollider::suspensionDistance)
      .field("spring", &WheelCollider::spring)
      .field("damper", &WheelCollider::damper)
      .field("friction", &WheelCollider::friction)
      .field("rollInfluence", &WheelCollider::rollInfluence)
      .field("motorTorque", &WheelCollider::motorTorque)
      .field("brakeTorque", &WheelCollider::brakeTorque)
      .field("steerAngle", &WheelCollider::steerAngle)
      .computed("isGrounded", FieldKind::Plain, [](WheelCollider& w) { return w.isGrounded(); });
  // A new radius or height is picked up by the next Move, which rebuilds the capsule when either
  // differs from the one it was built with.
  describe<CharacterMover>(types, "CharacterMover")
      .field("radius", &CharacterMover::radius)
      .field("height", &CharacterMover::height)
      .field("stepHeight", &CharacterMover::stepHeight)
      .field("slopeLimit", &CharacterMover::slopeLimit)
      .field("centre", &CharacterMover::centre)
      .field("layer", &CharacterMover::layer)
      .computed("isGrounded", FieldKind::Plain, [](CharacterMover& m) { return m.isGrounded(); });
}

}  // namespace bd::physics
