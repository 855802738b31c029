#include "engine/physics/vehicle.h"

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/exact_ray.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"

namespace bd::physics {

namespace {

// Wheels look for the road, not for their own car body or for trigger volumes, and find it
// where it is: a wheel resting on a wide slab sits at the height its suspension says.
struct RoadRaycaster : btVehicleRaycaster {
  RoadRaycaster(btDiscreteDynamicsWorld& inWorld, const btCollisionObject& ownBody)
      : world(inWorld), chassis(ownBody) {}

  struct RoadOnly : btCollisionWorld::ClosestRayResultCallback {
    RoadOnly(const btVector3& from, const btVector3& to, const btCollisionObject& ownBody)
        : ClosestRayResultCallback(from, to), chassis(ownBody) {
      useExactConvexTest(*this);
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      return object != &chassis && object->hasContactResponse();
    }
    const btCollisionObject& chassis;
  };

  void* castRay(const btVector3& from, const btVector3& to,
                btVehicleRaycasterResult& result) override {
    RoadOnly ray(from, to, chassis);
    world.rayTest(from, to, ray);
    if (!ray.hasHit()) {
      return nullptr;
    }
    result.m_hitPointInWorld = ray.m_hitPointWorld;
    result.m_hitNormalInWorld = ray.m_hitNormalWorld.normalized();
    result.m_distFraction = ray.m_closestHitFraction;
    // Bullet only asks whether something was hit; the road itself counts as fixed.
    return const_cast<btCollisionObject*>(ray.m_collisionObject);
  }

  btDiscreteDynamicsWorld& world;
  const btCollisionObject& chassis;
};

constexpr float kMaxSuspensionForce = 1e7f;

}  // namespace

Vehicle::Vehicle(btDiscreteDynamicsWorld& world, RigidBody& body,
                 std::vector<WheelCollider*> wheels)
    : body_(&body),
      wheels_(std::move(wheels)),
      raycaster_(std::make_unique<RoadRaycaster>(world, body.bullet())) {
  btRaycastVehicle::btVehicleTuning tuning;
  vehicle_ = std::make_unique<btRaycastVehicle>(tuning, &body.bullet(), raycaster_.get());
  vehicle_->setCoordinateSystem(0, 1, 2);
  const btTransform toBody = body.bullet().getWorldTransform().inverse();
  // Bullet's suspension is per unit of the body's mass.
  const float mass = std::max(body.mass(), 1e-4f);
  for (WheelCollider* wheel : wheels_) {
    const btVector3 anchor = toBody * toBullet(wheel->gameObject().position());
    btWheelInfo& info = vehicle_->addWheel(anchor, btVector3(0, -1, 0), btVector3(-1, 0, 0),
                                           wheel->suspensionDistance, wheel->radius, tuning, false);
    info.m_suspensionStiffness = wheel->spring / mass;
    info.m_wheelsDampingRelaxation = wheel->damper / mass;
    info.m_wheelsDampingCompression = wheel->damper / mass;
    info.m_maxSuspensionTravelCm = wheel->suspensionDistance * 100.0f;
    info.m_maxSuspensionForce = kMaxSuspensionForce;
    info.m_frictionSlip = wheel->friction;
    info.m_rollInfluence = 1.0f;
  }
}

Vehicle::~Vehicle() = default;

void Vehicle::step(float seconds) {
  for (size_t i = 0; i < wheels_.size(); ++i) {
    const WheelCollider& wheel = *wheels_[i];
    const int index = static_cast<int>(i);
    const float radius = std::max(wheel.radius, 1e-3f);
    vehicle_->applyEngineForce(wheel.motorTorque / radius, index);
    // Bullet's brake is the most rolling-resistance impulse it may apply in the step.
    vehicle_->setBrake(std::max(0.0f, wheel.brakeTorque) / radius * seconds, index);
    vehicle_->setSteeringValue(glm::radians(wheel.steerAngle), index);
  }
  vehicle_->updateVehicle(seconds);
}

void Vehicle::reportPoses() {
  for (size_t i = 0; i < wheels_.size(); ++i) {
    const int index = static_cast<int>(i);
    // Read first: placing the wheel clears Bullet's contact flag until the next ray cast.
    const bool grounded = vehicle_->getWheelInfo(index).m_raycastInfo.m_isInContact;
    vehicle_->updateWheelTransform(index, false);
    const btTransform& pose = vehicle_->getWheelTransformWS(index);
    math::Pose wheelPose;
    wheelPose.position = fromBullet(pose.getOrigin());
    wheelPose.rotation = fromBullet(pose.getRotation());
    wheels_[i]->setState(grounded, wheelPose);
  }
}

}  // namespace bd::physics
