/*
 * Keeps a scene object and a Bullet body in step, whichever of the two moved. Joined colliders
 * become children of one compound shape, and changes to shape or kinematic state take the body out
 * of the world and put it back. The pose last written to the object is remembered: an object found
 * elsewhere was moved by hand and the body goes to it, otherwise the simulated pose is written to
 * the object. Between steps the object may show a blend of two poses, which has to be undone
 * through showSteppedPose before the next step.
 */
#include "engine/physics/rigid_body.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/type_builder.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/physics_world.h"

namespace bd::physics {

namespace {

// Floor for setMass, so that a mass of zero or less still leaves a body that moves.
constexpr float kLightest = 1e-4f;  // Bullet reads a mass of zero as static

// One bit per axis, at the axis's own value: setting the axis of value 2 in 0b001 gives 0b101, and
// clearing it again gives 0b001.
uint8_t withBit(uint8_t bits, Axis axis, bool set) {
  const auto bit = static_cast<uint8_t>(1u << static_cast<unsigned>(axis));
  return set ? static_cast<uint8_t>(bits | bit) : static_cast<uint8_t>(bits & ~bit);
}

bool hasBit(uint8_t bits, Axis axis) {
  return (bits >> static_cast<unsigned>(axis)) & 1u;
}

// Bullet multiplies motion by these factors, so a frozen axis gets 0 and a free one 1.
btVector3 freeAxes(uint8_t frozen) {
  return {hasBit(frozen, Axis::X) ? 0.0f : 1.0f, hasBit(frozen, Axis::Y) ? 0.0f : 1.0f,
          hasBit(frozen, Axis::Z) ? 0.0f : 1.0f};
}

// Bullet damps by (1 - d)^dt; drag here slows by 1 / (1 + drag * dt) per fixed step.
float bulletDamping(float drag) {
  // The speed left after one second, which Bullet's power of dt turns back into the loss per step.
  // Were the step 0.02 s and the drag 1, this would be 1.02^-50, about 0.37, so d is about 0.63,
  // and 0.37^0.02 is 1 / 1.02 again. Negative drag counts as none.
  const float perSecond = std::pow(1.0f + kFixedStep * std::max(0.0f, drag), -1.0f / kFixedStep);
  return std::clamp(1.0f - perSecond, 0.0f, 1.0f);
}

// A script member that goes through the body's setters, so that the simulation sees the change.
template <class M, class Get, class Set>
void property(TypeBuilder<RigidBody>& builder, std::string name, Get get, Set set) {
  FieldInfo f;
  f.name = std::move(name);
  f.get = [get](Component& c) { return Value(get(static_cast<RigidBody&>(c))); };
  f.set = [set](Component& c, std::string_view text) {
    M value{};
    // Text that does not parse returns before the setter runs, so the body keeps its old value.
    if (!FieldTraits<M>::write(value, text)) {
      return WriteResult::Malformed;
    }
    set(static_cast<RigidBody&>(c), value);
    return WriteResult::Ok;
  };
  builder.info().fields.push_back(std::move(f));
}

}  // namespace

void RigidBody::describe(TypeBuilder<RigidBody>& type) {
  property<Vec3>(
      type, "velocity", [](RigidBody& b) { return b.velocity(); },
      [](RigidBody& b, Vec3 v) { b.setVelocity(v); });
  property<float>(
      type, "mass", [](RigidBody& b) { return b.mass(); },
      [](RigidBody& b, float m) { b.setMass(m); });
  property<bool>(
      type, "isKinematic", [](RigidBody& b) { return b.isKinematic(); },
      [](RigidBody& b, bool k) { b.setKinematic(k); });
  property<bool>(
      type, "interpolate", [](RigidBody& b) { return b.interpolates(); },
      [](RigidBody& b, bool on) { b.setInterpolate(on); });
  type.computed("speed", FieldKind::Plain, [](RigidBody& b) { return b.speed(); });
}

// Members are initialised in the order of their declaration, so mass_ and compound_ must be
// declared ahead of body_, which reads both. The body holds a bare pointer to the compound, which
// therefore has to outlive it. Sleeping is turned off, so a velocity or force set later needs no
// call to wake the body.
RigidBody::RigidBody()
    : compound_(std::make_unique<btCompoundShape>()),
      body_(std::make_unique<btRigidBody>(mass_, nullptr, compound_.get())) {
  body_->setActivationState(DISABLE_DEACTIVATION);
  tagOwner(*body_, OwnerKind::Body, this, 0);
  applyMass();
  applyDamping();
}

// The body leaves the world while it is still whole. The list is then walked in place, so bodyGone
// must not come back through leave(), which would erase from it.
RigidBody::~RigidBody() {
  if (world_ != nullptr) {
    world_->removeBody(*this);
  }
  for (Collider* collider : colliders_) {
    collider->bodyGone(*this);
  }
}

// NaN and infinity become 1, while zero and negative values become kLightest. On a kinematic body
// the value is merely remembered, since applyMass gives Bullet a mass of 0 until the body is
// dynamic again.
void RigidBody::setMass(float mass) {
  mass_ = std::isfinite(mass) ? std::max(mass, kLightest) : 1.0f;
  applyMass();
}

void RigidBody::setDrag(float drag) {
  drag_ = std::isfinite(drag) ? std::max(drag, 0.0f) : 0.0f;
  applyDamping();
}

void RigidBody::setAngularDrag(float drag) {
  angularDrag_ = std::isfinite(drag) ? std::max(drag, 0.0f) : 0.0f;
  applyDamping();
}

void RigidBody::setKinematic(bool kinematic) {
  if (kinematic_ == kinematic) {
    return;
  }
  kinematic_ = kinematic;
  // Bullet sorts bodies into moving and still ones as they enter the world.
  PhysicsWorld* world = world_;
  if (world != nullptr) {
    world->removeBody(*this);
  }
  applyKinematic();
  if (world != nullptr) {
    world->addBody(*this);
  }
}

Vec3 RigidBody::velocity() const {
  return fromBullet(body_->getLinearVelocity());
}

void RigidBody::setVelocity(Vec3 velocity) {
  // The factor drops the frozen axes: with X frozen, (3, 4, 0) is set as (0, 4, 0).
  body_->setLinearVelocity(toBullet(velocity) * body_->getLinearFactor());
}

Vec3 RigidBody::angularVelocity() const {
  return fromBullet(body_->getAngularVelocity());
}

void RigidBody::setAngularVelocity(Vec3 velocity) {
  body_->setAngularVelocity(toBullet(velocity) * body_->getAngularFactor());
}

void RigidBody::addForce(Vec3 force, ForceMode mode) {
  if (kinematic_) {
    return;
  }
  const btVector3 f = toBullet(force);
  switch (mode) {
    case ForceMode::Force:
      body_->applyCentralForce(f);
      break;
    case ForceMode::Acceleration:
      // Bullet divides a force by the mass, so multiplying first cancels it: an acceleration of 3
      // on a mass of 4 is a force of 12.
      body_->applyCentralForce(f * mass_);
      break;
    case ForceMode::Impulse:
      body_->applyCentralImpulse(f);
      break;
    case ForceMode::VelocityChange:
      // Written straight to the velocity, which bypasses the mass, so the frozen axes have to be
      // masked here; Bullet's own force and impulse calls apply the linear factor themselves.
      body_->setLinearVelocity(body_->getLinearVelocity() + f * body_->getLinearFactor());
      break;
  }
}

void RigidBody::setFreezePosition(Axis axis, bool frozen) {
  frozenPosition_ = withBit(frozenPosition_, axis, frozen);
  applyFactors();
}

void RigidBody::setFreezeRotation(Axis axis, bool frozen) {
  frozenRotation_ = withBit(frozenRotation_, axis, frozen);
  applyFactors();
}

bool RigidBody::positionFrozen(Axis axis) const {
  return hasBit(frozenPosition_, axis);
}

bool RigidBody::rotationFrozen(Axis axis) const {
  return hasBit(frozenRotation_, axis);
}

void RigidBody::onEnable() {
  world_ = &scene().system<PhysicsWorld>();
  // Placed before it is added, so that the body enters the world where its object stands and not
  // at a stale pose. Any velocity it had is kept.
  teleportToObject(true);
  world_->addBody(*this);
  for (const auto& component : gameObject().components()) {
    if (auto* collider = dynamic_cast<Collider*>(component.get()); collider && collider->alive()) {
      collider->refreshPlacement();
    }
  }
}

void RigidBody::onDisable() {
  if (world_ == nullptr) {
    return;
  }
  world_->removeBody(*this);
  // Cleared before the colliders are refreshed, so that a rebuildShape they set off does not put
  // the body back into the world. It also makes a second call, such as the one from onDestroy,
  // return at once.
  world_ = nullptr;
  // A copy, because leave() erases from colliders_ and would upset a loop over it.
  const std::vector<Collider*> joined = colliders_;
  for (Collider* collider : joined) {
    collider->refreshPlacement();
  }
}

void RigidBody::onDestroy() {
  onDisable();
}

// Joining twice keeps a single entry but still rebuilds, so a changed shape or centre is taken up.
void RigidBody::join(Collider& collider) {
  if (std::find(colliders_.begin(), colliders_.end(), &collider) == colliders_.end()) {
    colliders_.push_back(&collider);
  }
  rebuildShape();
}

void RigidBody::leave(Collider& collider) {
  std::erase(colliders_, &collider);
  rebuildShape();
}

// Rebuilds the children in the order of colliders_, so that child i belongs to colliders_[i],
// which colliderAt relies on. The body is out of the world meanwhile, so Bullet keeps no pairs or
// contacts for children that are gone.
void RigidBody::rebuildShape() {
  PhysicsWorld* world = world_;
  if (world != nullptr) {
    world->removeBody(*this);
  }
  while (compound_->getNumChildShapes() > 0) {
    compound_->removeChildShapeByIndex(compound_->getNumChildShapes() - 1);
  }
  const Vec3 scale = glm::abs(gameObject().lossyScale());
  for (Collider* collider : colliders_) {
    btTransform offset = btTransform::getIdentity();
    offset.setOrigin(toBullet(collider->centre * scale));
    compound_->addChildShape(offset, collider->shape());
  }
  // The layer is that of the first collider, which may have changed, and the inertia depends on
  // the new children, so both are renewed before the body goes back in.
  tagOwner(*body_, OwnerKind::Body, this, layer());
  applyMass();
  if (world != nullptr) {
    world->addBody(*this);
  }
}

// An index out of range, such as -1, falls back to the first collider; null comes back just when
// none is joined.
Collider* RigidBody::colliderAt(int childIndex) const {
  if (colliders_.empty()) {
    return nullptr;
  }
  const bool inRange = childIndex >= 0 && static_cast<size_t>(childIndex) < colliders_.size();
  return colliders_[inRange ? static_cast<size_t>(childIndex) : 0];
}

int RigidBody::layer() const {
  return colliders_.empty() ? 0 : colliders_.front()->effectiveLayer();
}

// Must run before the step moves the body: the pose is the one showBetweenSteps blends from, and
// the velocity is the one from before contacts change it.
void RigidBody::noteBeforeStep() {
  velocityBeforeStep_ = velocity();
  const btTransform& pose = body_->getWorldTransform();
  positionBeforeStep_ = fromBullet(pose.getOrigin());
  rotationBeforeStep_ = fromBullet(pose.getRotation());
}

bool RigidBody::objectWhereWritten() const {
  const GameObject& object = gameObject();
  // Exact comparison works because the written values are read back from the object after setting,
  // not copied from Bullet.
  return object.position() == writtenPosition_ && object.rotation() == writtenRotation_;
}

void RigidBody::showBetweenSteps(float fraction) {
  if (!interpolate_ || kinematic_ || world_ == nullptr || !objectWhereWritten()) {
    return;
  }
  const btTransform& pose = body_->getWorldTransform();
  GameObject& object = gameObject();
  // At a fraction of 0.25, a body that went from 0 to 4 is shown at 1. The body itself stays at
  // its stepped pose.
  object.setPosition(glm::mix(positionBeforeStep_, fromBullet(pose.getOrigin()), fraction));
  object.setRotation(glm::slerp(rotationBeforeStep_, fromBullet(pose.getRotation()), fraction));
  writtenPosition_ = object.position();
  writtenRotation_ = object.rotation();
  showingBetween_ = true;
}

void RigidBody::showSteppedPose() {
  if (!showingBetween_) {
    return;
  }
  showingBetween_ = false;
  // An object moved by hand since the blend was shown keeps its new place, for followObjectIfMoved
  // to pick up.
  if (objectWhereWritten()) {
    writePoseToObject();
  }
}

void RigidBody::followObjectIfMoved() {
  const GameObject& object = gameObject();
  if (object.position() == writtenPosition_ && object.rotation() == writtenRotation_) {
    return;
  }
  // A jump too far for a step is a move to another place, which must not hit like a bullet.
  constexpr float kFarthestStep = 2.0f;
  // Dynamic bodies are teleported however short the move; kinematic ones are so just beyond 2
  // units, measured by position alone, so a turn on the spot never counts as a jump.
  if (!kinematic_ || glm::distance(object.position(), writtenPosition_) > kFarthestStep) {
    teleportToObject(true);
    return;
  }
  // The pose of the last step stays as the one to interpolate from, so that the world gives the
  // body the speed its object moved at for this step: a car driven along its loop pushes what it
  // runs into instead of sinking into it.
  writtenPosition_ = object.position();
  writtenRotation_ = object.rotation();
  body_->setWorldTransform(toBullet(writtenPosition_, writtenRotation_));
  if (world_ != nullptr && body_->getBroadphaseHandle() != nullptr) {
    world_->bullet().updateSingleAabb(body_.get());
  }
}

void RigidBody::teleportToObject(bool keepVelocity) {
  GameObject& object = gameObject();
  writtenPosition_ = object.position();
  writtenRotation_ = object.rotation();
  // Both ends of the blend are put at the new place, or the object would be shown sliding there
  // from the old one.
  positionBeforeStep_ = writtenPosition_;
  rotationBeforeStep_ = writtenRotation_;
  showingBetween_ = false;
  const btTransform pose = toBullet(writtenPosition_, writtenRotation_);
  body_->setWorldTransform(pose);
  // Bullet derives a kinematic body's speed from the gap between this pose and the world
  // transform; making them equal yields no speed from the jump.
  body_->setInterpolationWorldTransform(pose);
  if (!keepVelocity) {
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    body_->clearForces();
  }
  // The broadphase box would otherwise stay at the old place until the next update. A body not yet
  // added has no handle and nothing to refresh.
  if (world_ != nullptr && body_->getBroadphaseHandle() != nullptr) {
    world_->bullet().updateSingleAabb(body_.get());
  }
}

void RigidBody::writePoseToObject() {
  if (kinematic_) {
    // A kinematic body follows its object, never the other way round, and keeps no speed of its
    // own between steps.
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    return;
  }
  GameObject& object = gameObject();
  const btTransform& pose = body_->getWorldTransform();
  object.setPosition(fromBullet(pose.getOrigin()));
  object.setRotation(fromBullet(pose.getRotation()));
  // Read back, so that rounding through a parent does not look like a move by hand.
  writtenPosition_ = object.position();
  writtenRotation_ = object.rotation();
}

void RigidBody::applyMass() {
  if (kinematic_) {
    body_->setMassProps(0.0f, btVector3(0, 0, 0));
  } else {
    // Stands in while there are no child shapes to work the inertia out from.
    btVector3 inertia(1, 1, 1);
    if (compound_->getNumChildShapes() > 0) {
      compound_->calculateLocalInertia(mass_, inertia);
    }
    body_->setMassProps(mass_, inertia);
  }
  // setMassProps changes the inertia in the body's own axes; this carries it over to the world's
  // axes at the current rotation.
  body_->updateInertiaTensor();
  applyFactors();
}

void RigidBody::applyFactors() {
  body_->setLinearFactor(freeAxes(frozenPosition_));
  body_->setAngularFactor(freeAxes(frozenRotation_));
  // A freeze stops motion along the axis at once, not only new pushes.
  body_->setLinearVelocity(body_->getLinearVelocity() * body_->getLinearFactor());
  body_->setAngularVelocity(body_->getAngularVelocity() * body_->getAngularFactor());
}

void RigidBody::applyDamping() {
  body_->setDamping(bulletDamping(drag_), bulletDamping(angularDrag_));
}

void RigidBody::applyKinematic() {
  int flags = body_->getCollisionFlags();
  flags = kinematic_ ? (flags | btCollisionObject::CF_KINEMATIC_OBJECT)
                     : (flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
  body_->setCollisionFlags(flags);
  // Switching either way starts with sleeping off, and a body turned kinematic drops its speed.
  // applyMass follows, since it picks between a mass of 0 and the remembered mass_ by the new
  // state.
  body_->setActivationState(DISABLE_DEACTIVATION);
  if (kinematic_) {
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
  }
  applyMass();
}

}  // namespace bd::physics
