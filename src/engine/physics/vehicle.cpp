#include "engine/physics/vehicle.h"

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/exact_ray.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"

namespace bd::physics {

namespace {

struct RoadHit {
  const btCollisionObject* object = nullptr;
  btScalar fraction = 1;
  btVector3 normal{0, 1, 0};
};

// The ray from `from` to `to` against a box, worked out in the box's own frame: where it enters
// and the face it enters through. A ray starting inside the box finds nothing, as Bullet's do.
bool rayIntoBox(const btCollisionObject& object, const btVector3& from, const btVector3& to,
                RoadHit& hit) {
  const auto& box = static_cast<const btBoxShape&>(*object.getCollisionShape());
  const btVector3 half = box.getHalfExtentsWithMargin();
  const btTransform toBox = object.getWorldTransform().inverse();
  const btVector3 start = toBox * from;
  const btVector3 along = toBox * to - start;
  btScalar enter = -BT_LARGE_FLOAT;
  btScalar leave = BT_LARGE_FLOAT;
  int face = -1;
  for (int axis = 0; axis < 3; ++axis) {
    if (btFabs(along[axis]) < SIMD_EPSILON) {
      if (btFabs(start[axis]) > half[axis]) {
        return false;
      }
      continue;
    }
    btScalar low = (-half[axis] - start[axis]) / along[axis];
    btScalar high = (half[axis] - start[axis]) / along[axis];
    if (low > high) {
      std::swap(low, high);
    }
    if (low > enter) {
      enter = low;
      face = axis;
    }
    leave = std::min(leave, high);
  }
  if (face < 0 || enter < 0 || enter > leave || enter > 1) {
    return false;
  }
  btVector3 normal(0, 0, 0);
  normal[face] = along[face] > 0 ? -1 : 1;
  hit = {&object, enter, object.getWorldTransform().getBasis() * normal};
  return true;
}

// Wheels look for the road, not for their own car body or for trigger volumes, and find it
// where it is: a wheel resting on a wide slab sits at the height its suspension says. Even
// Bullet's exact convex test goes astray on a wide, thin slab near its edge (a pavement over a
// kerb): it misses the slab, finds the road beneath it, or hands back a slanted normal, which
// Bullet's suspension takes as ten times its force. So boxes are met here, face by face.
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
      if (object == &chassis || !object->hasContactResponse()) {
        return false;
      }
      if (object->getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        boxes.push_back(object);
        return false;
      }
      return true;
    }
    RoadHit closest() const {
      RoadHit best;
      if (hasHit()) {
        best = {m_collisionObject, m_closestHitFraction, m_hitNormalWorld};
      }
      for (const btCollisionObject* box : boxes) {
        RoadHit hit;
        if (rayIntoBox(*box, m_rayFromWorld, m_rayToWorld, hit) && hit.fraction < best.fraction) {
          best = hit;
        }
      }
      return best;
    }
    const btCollisionObject& chassis;
    mutable std::vector<const btCollisionObject*> boxes;
  };

  void* castRay(const btVector3& from, const btVector3& to,
                btVehicleRaycasterResult& result) override {
    RoadOnly ray(from, to, chassis);
    world.rayTest(from, to, ray);
    const RoadHit hit = ray.closest();
    if (hit.object == nullptr) {
      return nullptr;
    }
    result.m_hitPointInWorld = from.lerp(to, hit.fraction);
    result.m_hitNormalInWorld = hit.normal.normalized();
    result.m_distFraction = hit.fraction;
    // Bullet only asks whether something was hit; the road itself counts as fixed.
    return const_cast<btCollisionObject*>(hit.object);
  }

  btDiscreteDynamicsWorld& world;
  const btCollisionObject& chassis;
};

// The tyres grip against the speed the body is about to have. Bullet works the wheels out
// before the world adds the step's fall to the body's speed; gripping only against the speed
// before it, a braked car creeps down a slope by what each step's fall adds. The springs still
// see the speed as it is, so the car rests at the same height.
struct GrippingVehicle : btRaycastVehicle {
  GrippingVehicle(const btVehicleTuning& tuning, btRigidBody* chassis, btVehicleRaycaster* ray)
      : btRaycastVehicle(tuning, chassis, ray) {}

  void updateFriction(btScalar timeStep) override {
    btRigidBody& chassis = *getRigidBody();
    const btVector3 fall = chassis.isStaticOrKinematicObject()
                               ? btVector3(0, 0, 0)
                               : chassis.getGravity() * timeStep * chassis.getLinearFactor();
    chassis.setLinearVelocity(chassis.getLinearVelocity() + fall);
    btRaycastVehicle::updateFriction(timeStep);
    chassis.setLinearVelocity(chassis.getLinearVelocity() - fall);
  }
};

constexpr float kMaxSuspensionForce = 1e7f;

}  // namespace

Vehicle::Vehicle(btDiscreteDynamicsWorld& world, RigidBody& body,
                 std::vector<WheelCollider*> wheels)
    : body_(&body),
      wheels_(std::move(wheels)),
      raycaster_(std::make_unique<RoadRaycaster>(world, body.bullet())) {
  btRaycastVehicle::btVehicleTuning tuning;
  vehicle_ = std::make_unique<GrippingVehicle>(tuning, &body.bullet(), raycaster_.get());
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
    info.m_rollInfluence = wheel->rollInfluence;
  }
}

Vehicle::~Vehicle() = default;

// Bullet's wheel has one rolling channel: a wheel with an engine force ignores its brake. Both
// torques act on the wheel here, so the brake holds back a driven wheel by as much as it is
// stronger, and a stronger motor pulls through it with what is left over.
Vehicle::Rolling Vehicle::rolling(const WheelCollider& wheel, float seconds) {
  const float radius = std::max(wheel.radius, 1e-3f);
  const float motor = wheel.motorTorque;
  const float brake = std::max(0.0f, wheel.brakeTorque);
  if (brake >= std::abs(motor)) {
    // Bullet's brake is the most rolling-resistance impulse it may apply in the step.
    return {0.0f, brake > 0.0f ? (brake - std::abs(motor)) / radius * seconds : 0.0f};
  }
  return {std::copysign(std::abs(motor) - brake, motor) / radius, 0.0f};
}

void Vehicle::step(float seconds) {
  for (size_t i = 0; i < wheels_.size(); ++i) {
    const WheelCollider& wheel = *wheels_[i];
    const int index = static_cast<int>(i);
    const Rolling roll = rolling(wheel, seconds);
    vehicle_->applyEngineForce(roll.engineForce, index);
    vehicle_->setBrake(roll.brakeImpulse, index);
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
