#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/math.h"

class btCollisionObject;
class btCollisionShape;
class btTriangleMesh;

namespace bd {

namespace physics {
class PhysicsWorld;
class RigidBody;
}  // namespace physics

// A shape that takes part in physics. Its fields are read when it is enabled; change them while it
// is disabled, or disable and enable it again. A solid collider on an object with an enabled
// RigidBody is part of that body; any other collider is a body of its own that follows its object
// (static, unless the object carries a RigidBody).
class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  bool isTrigger = false;
  int layer = 0;  // 0..31; anything else is read as 0 with a warning
  Vec3 centre{0.0f};

  static void describe(TypeBuilder<Collider>& type);
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  // Used by the world and by RigidBody.
  btCollisionShape* shape() const { return shape_.get(); }
  btCollisionObject* ownObject() const { return ownObject_.get(); }
  int effectiveLayer() const { return layer_; }
  // Whether this collider can be part of a moving body (a triangle mesh cannot).
  virtual bool canMove() const { return true; }
  // Joins the object's body or stands alone, whichever fits now.
  void refreshPlacement();
  bool inWorld() const { return world_ != nullptr; }
  // The body this collider is part of is going away without the usual hooks.
  void bodyGone(const physics::RigidBody& body);

 protected:
  virtual std::unique_ptr<btCollisionShape> makeShape() = 0;

 private:
  void standAlone();
  void leaveWorld();
  physics::RigidBody* activeBody() const;

  physics::PhysicsWorld* world_ = nullptr;
  std::unique_ptr<btCollisionShape> shape_;
  std::unique_ptr<btCollisionObject> ownObject_;
  physics::RigidBody* joinedBody_ = nullptr;
  int layer_ = 0;
};

namespace physics {

class BoxCollider : public Collider {
 public:
  Vec3 size{1.0f};
  static void describe(TypeBuilder<BoxCollider>& type);

 protected:
  std::unique_ptr<btCollisionShape> makeShape() override;
};

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;
  static void describe(TypeBuilder<SphereCollider>& type);

 protected:
  std::unique_ptr<btCollisionShape> makeShape() override;
};

// Upright along y; the height includes both caps.
class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.0f;
  static void describe(TypeBuilder<CapsuleCollider>& type);

 protected:
  std::unique_ptr<btCollisionShape> makeShape() override;
};

// A static triangle mesh in the object's local space, such as a street or a building.
class MeshCollider : public Collider {
 public:
  MeshCollider();
  ~MeshCollider() override;

  std::vector<Vec3> vertices;
  std::vector<uint32_t> indices;  // three per triangle

  bool canMove() const override { return false; }
  static void describe(TypeBuilder<MeshCollider>& type);

 protected:
  std::unique_ptr<btCollisionShape> makeShape() override;

 private:
  std::unique_ptr<btTriangleMesh> mesh_;
};

}  // namespace physics
}  // namespace bd
