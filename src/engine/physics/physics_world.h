#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/frame_system.h"
#include "engine/core/scene_host.h"
#include "engine/math/footprint.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/layers.h"

class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btBroadphaseInterface;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;
class btCollisionObject;
struct btOverlapFilterCallback;

namespace bd {
class Settings;
}

namespace bd::physics {

class RigidBody;
class Vehicle;
class WheelCollider;

struct RayHit {
  Vec3 point{0.0f};
  float distance = 0.0f;
  Vec3 normal{0.0f};
  Collider* collider = nullptr;
  GameObject* object = nullptr;
};

// The simulated world of the running engine: gravity, the bodies and colliders of the scene, the
// table of layers that collide, contact reports and queries.
class PhysicsWorld : public FrameSystem {
 public:
  PhysicsWorld(SceneHost& host, const Settings& settings);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void physicsStep(Scene& scene, float step) override;
  void beforePhysicsSteps(Scene& scene) override;
  void afterPhysicsSteps(Scene& scene, float stepFraction) override;
  void objectPlaced(GameObject& object) override;
  // The layer table is the scene's: every pair collides again when the next one is built.
  void betweenScenes() override;

  // Every pair of layers collides until told otherwise; the table is symmetric.
  void setLayersCollide(int a, int b, bool collide);
  bool layersCollide(int a, int b) const;

  std::optional<RayHit> rayCast(Vec3 origin, Vec3 direction,
                                float maxDistance = std::numeric_limits<float>::infinity(),
                                uint32_t layerMask = kDefaultQueryMask) const;
  bool checkSphere(Vec3 centre, float radius, uint32_t layerMask = kDefaultQueryMask) const;
  // The first solid collider that a sphere of `radius`, swept from `origin` along `direction`,
  // touches within `maxDistance`; the distance is how far the centre got. Trigger volumes are
  // passed through, and so are the colliders of `passThrough` and of the objects under it (the
  // body that the sweep starts from), and so is whatever the sphere already overlaps where it
  // starts: a sweep that starts inside something goes on out of it.
  std::optional<RayHit> sphereCast(Vec3 origin, Vec3 direction, float radius, float maxDistance,
                                   uint32_t layerMask = kDefaultQueryMask,
                                   const GameObject* passThrough = nullptr) const;
  // Whether moving `object` by `step` would take its kinematic body up against a body that the
  // simulation moves (within a hand's breadth, and nearer than it is now): moved there, it would
  // shove that body as a wall would. False for an object without a kinematic body in the world.
  // Its body is taken to reach no further than kWalkerReach from the object's position.
  bool wouldPush(GameObject& object, Vec3 step) const;
  static constexpr float kWalkerReach = 5.0f;
  // Adds where each solid body that the simulation moves stands on the ground: its box, turned as
  // the body is, seen from above.
  void addMovingFootprints(std::vector<Footprint>& into) const;

  btDiscreteDynamicsWorld& bullet() { return *world_; }

  // Called by the components as they come and go.
  void addBody(RigidBody& body);
  void removeBody(RigidBody& body);
  void addCollider(Collider& collider);
  void removeCollider(Collider& collider);
  void addWheel(WheelCollider& wheel);
  void removeWheel(WheelCollider& wheel);
  void forgetContacts(const Collider& collider) { contacts_.forget(collider); }

 private:
  void syncBeforeStep();
  void writeBackAfterStep();
  void refilter();
  // Within kWalkerReach of the box round a body that the simulation moves.
  bool nearMovingBody(Vec3 point) const;
  void arrangeVehicles();
  void dropVehiclesOf(const RigidBody& body);

  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  std::unique_ptr<btOverlapFilterCallback> filter_;
  std::array<uint32_t, kLayerCount> collidesWith_{};
  std::vector<RigidBody*> bodies_;
  std::vector<RigidBody*> movingBodies_;  // those of bodies_ that are not kinematic
  std::vector<Collider*> colliders_;      // those that are bodies of their own
  std::vector<WheelCollider*> wheels_;
  std::vector<std::unique_ptr<Vehicle>> vehicles_;
  ContactTracker contacts_;
};

}  // namespace bd::physics
