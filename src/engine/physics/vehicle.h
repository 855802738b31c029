#pragma once

#include <memory>
#include <vector>

class btRaycastVehicle;
class btDiscreteDynamicsWorld;
struct btVehicleRaycaster;

namespace bd::physics {

class RigidBody;
class WheelCollider;

// The wheels of one body, driven by a Bullet ray-cast vehicle.
class Vehicle {
 public:
  Vehicle(btDiscreteDynamicsWorld& world, RigidBody& body, std::vector<WheelCollider*> wheels);
  ~Vehicle();
  Vehicle(const Vehicle&) = delete;
  Vehicle& operator=(const Vehicle&) = delete;

  RigidBody& body() const { return *body_; }
  const std::vector<WheelCollider*>& wheels() const { return wheels_; }
  // Hands the wheels' torques and steering to Bullet and runs the suspension for one step.
  void step(float seconds);
  // Tells each wheel where it is now.
  void reportPoses();

 private:
  struct Rolling {
    float engineForce = 0.0f;
    float brakeImpulse = 0.0f;
  };
  static Rolling rolling(const WheelCollider& wheel, float seconds);

  RigidBody* body_;
  std::vector<WheelCollider*> wheels_;
  std::unique_ptr<btVehicleRaycaster> raycaster_;
  std::unique_ptr<btRaycastVehicle> vehicle_;
};

}  // namespace bd::physics
