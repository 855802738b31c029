/*
 * Turns a collider's fields into a Bullet shape on enable and puts it into the physics world,
 * either inside the object's rigid body or as a collision object of its own. refreshPlacement
 * picks between the two and can be called again when the choice may have changed; leaveWorld
 * undoes whichever was made. Both do nothing while world_ is null, which is how a collider outside
 * the world is marked. The concrete colliders differ in the shape they build.
 */
#include "engine/physics/collider.h"

#include <btBulletDynamicsCommon.h>
#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/type_builder.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace bd {

void Collider::describe(TypeBuilder<Collider>& type) {
  type.field("isTrigger", &Collider::isTrigger)
      .field("layer", &Collider::layer)
      .field("centre", &Collider::centre);
}

Collider::Collider() = default;

Collider::~Collider() {
  leaveWorld();
}

void Collider::onEnable() {
  layer_ = layer;
  if (!physics::validLayer(layer)) {
    spdlog::warn("collider on '{}': layer {} is not 0..31, using 0", gameObject().name(), layer);
    layer_ = 0;
  }
  shape_ = makeShape();
  // world_ stays null here as well, so later calls to place or remove this collider have no
  // effect.
  if (!shape_) {
    return;  // makeShape has said what is wrong
  }
  shape_->setLocalScaling(physics::toBullet(glm::abs(gameObject().lossyScale())));
  world_ = &scene().system<physics::PhysicsWorld>();
  refreshPlacement();
}

// Drops the pointer without calling leave on the dying body. With neither a body nor an own object
// left, the next refreshPlacement places the collider afresh.
void Collider::bodyGone(const physics::RigidBody& body) {
  if (joinedBody_ == &body) {
    joinedBody_ = nullptr;
  }
}

void Collider::onDisable() {
  leaveWorld();
}

void Collider::onDestroy() {
  leaveWorld();
}

physics::RigidBody* Collider::activeBody() const {
  if (isTrigger || !canMove()) {
    return nullptr;
  }
  auto* body = gameObject().get<physics::RigidBody>();
  return body != nullptr && body->isActiveAndEnabled() ? body : nullptr;
}

void Collider::refreshPlacement() {
  if (world_ == nullptr) {
    return;
  }
  physics::RigidBody* body = activeBody();
  // A null body equals a null joinedBody_ before the first placement too, so ownObject_ must
  // confirm that the collider already stands alone.
  if (body == joinedBody_ && (body != nullptr || ownObject_)) {
    return;
  }
  if (ownObject_) {
    world_->removeCollider(*this);
    ownObject_.reset();
  }
  world_->forgetContacts(*this);
  if (physics::RigidBody* previous = std::exchange(joinedBody_, body)) {
    previous->leave(*this);
  }
  if (body != nullptr) {
    body->join(*this);
  } else {
    standAlone();
  }
}

void Collider::standAlone() {
  ownObject_ = std::make_unique<btCollisionObject>();
  ownObject_->setCollisionShape(shape_.get());
  // A RigidBody counts here even when disabled: its object may move, so the collider is kinematic
  // and kept from falling asleep.
  const bool follows = gameObject().get<physics::RigidBody>() != nullptr;
  int flags = ownObject_->getCollisionFlags();
  flags |= follows ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  if (isTrigger) {
    flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  }
  ownObject_->setCollisionFlags(flags);
  if (follows) {
    ownObject_->setActivationState(DISABLE_DEACTIVATION);
  }
  // The world's layer filter and the contact lookup read this tag, so it is set before the object
  // is added.
  physics::tagOwner(*ownObject_, physics::OwnerKind::Collider, this, layer_);
  world_->addCollider(*this);
}

// Disabling, destroying and the destructor all come here; the first call clears world_, which
// makes the later ones harmless.
void Collider::leaveWorld() {
  if (world_ == nullptr) {
    return;
  }
  if (ownObject_) {
    world_->removeCollider(*this);
    ownObject_.reset();
  }
  world_->forgetContacts(*this);
  world_ = nullptr;
  if (physics::RigidBody* body = std::exchange(joinedBody_, nullptr)) {
    body->leave(*this);
  }
}

namespace physics {

void BoxCollider::describe(TypeBuilder<BoxCollider>& type) {
  type.field("size", &BoxCollider::size);
}

void SphereCollider::describe(TypeBuilder<SphereCollider>& type) {
  type.field("radius", &SphereCollider::radius);
}

void CapsuleCollider::describe(TypeBuilder<CapsuleCollider>& type) {
  type.field("radius", &CapsuleCollider::radius).field("height", &CapsuleCollider::height);
}

// The triangles are the scene's to build; scripts address what every collider has.
void MeshCollider::describe(TypeBuilder<MeshCollider>& /*type*/) {}

std::unique_ptr<btCollisionShape> BoxCollider::makeShape() {
  return std::make_unique<btBoxShape>(toBullet(glm::abs(size) * 0.5f));
}

std::unique_ptr<btCollisionShape> SphereCollider::makeShape() {
  return std::make_unique<btSphereShape>(std::abs(radius));
}

std::unique_ptr<btCollisionShape> CapsuleCollider::makeShape() {
  // Bullet takes the length between the cap centres: height 2 and radius 0.5 give 1. A height
  // below the diameter gives 0, which leaves a sphere.
  const float r = std::abs(radius);
  return std::make_unique<btCapsuleShape>(r, std::max(0.0f, height - 2.0f * r));
}

MeshCollider::MeshCollider() = default;

MeshCollider::~MeshCollider() = default;

std::unique_ptr<btCollisionShape> MeshCollider::makeShape() {
  const bool whole = indices.size() % 3 == 0;
  const bool inRange = std::all_of(indices.begin(), indices.end(),
                                   [this](uint32_t i) { return i < vertices.size(); });
  if (indices.empty() || !whole || !inRange) {
    spdlog::warn(
        "mesh collider on '{}': {} indices over {} vertices do not make triangles; it is "
        "left out of physics",
        gameObject().name(), indices.size(), vertices.size());
    return nullptr;
  }
  // The Bullet shape refers to this mesh instead of copying it, so the collider keeps it as a
  // member.
  mesh_ = std::make_unique<btTriangleMesh>();
  for (size_t i = 0; i < indices.size(); i += 3) {
    mesh_->addTriangle(toBullet(vertices[indices[i]]), toBullet(vertices[indices[i + 1]]),
                       toBullet(vertices[indices[i + 2]]));
  }
  return std::make_unique<btBvhTriangleMeshShape>(mesh_.get(), true);
}

}  // namespace physics
}  // namespace bd
