#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/wheel_collider.h"
#include "physics_test_support.h"

namespace bd::physics_test {
namespace {

using physics::WheelCollider;

// A 1,000 kg car on four wheels, dropped a little above wide flat ground whose top is at y 0.
class PhysicsWheels : public PhysicsTest {
 protected:
  void SetUp() override {
    startWith([&](Scene& s) {
      staticBox(s, "ground", Vec3(0.0f, -0.5f, 0.0f), Vec3(400.0f, 1.0f, 400.0f));
      car = &dynamicBox(s, "car", Vec3(0.0f, 1.0f, 0.0f), Vec3(1.8f, 0.5f, 4.0f));
      car->setMass(1000.0f);
      const Vec3 corners[] = {
          {-0.9f, 0.0f, 1.4f}, {0.9f, 0.0f, 1.4f}, {-0.9f, 0.0f, -1.4f}, {0.9f, 0.0f, -1.4f}};
      for (Vec3 corner : corners) {
        GameObject& hub = s.create("wheel", &car->gameObject());
        hub.setLocalPosition(corner);
        wheels.push_back(&hub.add<WheelCollider>());
      }
    });
    steps(100);
  }
  void drive(float motor, float brake, float steerFront) {
    for (size_t i = 0; i < wheels.size(); ++i) {
      wheels[i]->motorTorque = motor;
      wheels[i]->brakeTorque = brake;
      wheels[i]->steerAngle = i < 2 ? steerFront : 0.0f;
    }
  }

  physics::RigidBody* car = nullptr;
  std::vector<WheelCollider*> wheels;
};

TEST_F(PhysicsWheels, TheCarSettlesOnItsSuspension) {
  for (WheelCollider* wheel : wheels) {
    EXPECT_TRUE(wheel->isGrounded());
    EXPECT_NEAR(wheel->worldPose().position.y, wheel->radius, 0.02f);
  }
  EXPECT_LT(car->speed(), 0.05f);
  // Resting on the wheels, not on its own box: the box's base stays clear of the ground.
  EXPECT_GT(car->gameObject().position().y - 0.25f, 0.1f);
}

TEST_F(PhysicsWheels, MotorTorqueDrivesForwardAndBrakesStopIt) {
  drive(400.0f, 0.0f, 0.0f);
  steps(100);
  EXPECT_GT(car->velocity().z, 1.0f);
  EXPECT_NEAR(car->gameObject().position().x, 0.0f, 0.05f);
  drive(0.0f, 4000.0f, 0.0f);
  steps(150);
  EXPECT_LT(car->speed(), 0.1f);
}

TEST_F(PhysicsWheels, AHeldBrakeStopsADrivenWheelToo) {
  drive(400.0f, 0.0f, 0.0f);
  steps(100);
  ASSERT_GT(car->velocity().z, 1.0f);
  drive(400.0f, 4000.0f, 0.0f);
  steps(150);
  EXPECT_LT(car->speed(), 0.1f);
  // A motor stronger than the brake pulls through it, more slowly than without the brake.
  drive(4000.0f, 3000.0f, 0.0f);
  steps(50);
  const float through = car->velocity().z;
  drive(4000.0f, 0.0f, 0.0f);
  steps(50);
  EXPECT_GT(through, 0.2f);
  EXPECT_GT(car->velocity().z - through, through * 2.0f);
}

TEST_F(PhysicsWheels, APositiveSteerAngleTurnsRight) {
  drive(400.0f, 0.0f, 20.0f);
  steps(150);
  EXPECT_GT(car->gameObject().position().x, 0.5f);
  EXPECT_GT(car->gameObject().forward().x, 0.1f);  // the heading has swung right
}

TEST_F(PhysicsWheels, AWheelWithoutABodyDoesNothing) {
  wheels[0]->gameObject().setParent(nullptr);
  steps(5);
  EXPECT_EQ(wheels[0]->body(), nullptr);
  EXPECT_TRUE(wheels[1]->isGrounded());
}

// The same car held on the brake on a slope of one in five that climbs towards +z.
TEST_F(PhysicsTest, ABrakedCarHoldsOnASlope) {
  physics::RigidBody* car = nullptr;
  std::vector<WheelCollider*> wheels;
  constexpr float kRise = 0.2f;
  startWith([&](Scene& s) {
    auto& slope = s.create("slope").add<physics::MeshCollider>();
    slope.vertices = {{-20.0f, -20.0f * kRise, -20.0f},
                      {20.0f, -20.0f * kRise, -20.0f},
                      {-20.0f, 20.0f * kRise, 20.0f},
                      {20.0f, 20.0f * kRise, 20.0f}};
    slope.indices = {0, 2, 1, 1, 2, 3};
    car = &dynamicBox(s, "car", Vec3(0.0f, 1.0f, 0.0f), Vec3(1.8f, 0.5f, 4.0f));
    car->setMass(1000.0f);
    car->gameObject().setRotation(math::angleAxis(-glm::degrees(std::atan(kRise)), math::kRight));
    for (Vec3 corner : {Vec3(-0.9f, 0.0f, 1.4f), Vec3(0.9f, 0.0f, 1.4f), Vec3(-0.9f, 0.0f, -1.4f),
                        Vec3(0.9f, 0.0f, -1.4f)}) {
      GameObject& hub = s.create("wheel", &car->gameObject());
      hub.setLocalPosition(corner);
      auto& wheel = hub.add<WheelCollider>();
      wheel.brakeTorque = 4000.0f;
      wheels.push_back(&wheel);
    }
  });
  steps(100);
  const Vec3 held = car->gameObject().position();
  steps(100);
  // Bullet's brake leaves a slow creep; without gripping against the step's fall it is four
  // times this.
  EXPECT_LT(glm::distance(car->gameObject().position(), held), 0.04f) << "metres in two seconds";
  for (WheelCollider* wheel : wheels) {
    EXPECT_TRUE(wheel->isGrounded());
  }
}

struct SlabCase {
  const char* what;
  Vec3 slabSize;
  Vec3 carAt;  // over the slab, whose top is at y 0
};

// A wheel's ray lands on a wide slab where the slab is, so the car rests at the height its
// springs say: anchor = top + radius + rest length - the weight each spring carries / its rate.
class WheelsOnASlab : public PhysicsTest, public ::testing::WithParamInterface<SlabCase> {};

TEST_P(WheelsOnASlab, RestAtTheHeightTheirSuspensionSays) {
  const SlabCase& c = GetParam();
  constexpr float kMass = 1200.0f;
  std::vector<WheelCollider*> wheels;
  physics::RigidBody* car = nullptr;
  startWith([&](Scene& s) {
    staticBox(s, "slab", Vec3(0.0f, -c.slabSize.y * 0.5f, 0.0f), c.slabSize);
    car = &dynamicBox(s, "car", c.carAt + Vec3(0.0f, 0.8f, 0.0f), Vec3(1.8f, 0.4f, 4.0f));
    car->setMass(kMass);
    for (Vec3 corner : {Vec3(-0.9f, 0.0f, 1.3f), Vec3(0.9f, 0.0f, 1.3f), Vec3(-0.9f, 0.0f, -1.3f),
                        Vec3(0.9f, 0.0f, -1.3f)}) {
      GameObject& hub = s.create("wheel", &car->gameObject());
      hub.setLocalPosition(corner);
      auto& wheel = hub.add<WheelCollider>();
      wheel.radius = 0.34f;
      wheel.suspensionDistance = 0.25f;
      wheel.spring = 40000.0f;
      wheel.damper = 5000.0f;
      wheels.push_back(&wheel);
    }
  });
  steps(250);
  const WheelCollider& any = *wheels.front();
  const float compression = kMass * 9.81f / 4.0f / any.spring;
  const float expected = any.radius + any.suspensionDistance - compression;
  EXPECT_NEAR(car->gameObject().position().y, expected, 0.01f) << c.what;
  for (const WheelCollider* wheel : wheels) {
    EXPECT_TRUE(wheel->isGrounded()) << c.what;
    EXPECT_NEAR(wheel->worldPose().position.y, wheel->radius, 0.01f) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(
    WideGround, WheelsOnASlab,
    ::testing::Values(
        SlabCase{"the middle of a 200 m slab", {200.0f, 1.0f, 200.0f}, Vec3(0.0f)},
        SlabCase{"off the middle of a 500 m slab", {500.0f, 1.0f, 500.0f}, {30.0f, 0.0f, 20.0f}},
        SlabCase{"a 6 m deep slab", {300.0f, 6.0f, 200.0f}, {60.0f, 0.0f, -40.0f}},
        SlabCase{"a kilometre-wide slab", {1000.0f, 1.0f, 1000.0f}, Vec3(10.0f, 0.0f, 10.0f)}),
    [](const ::testing::TestParamInfo<SlabCase>& info) {
      return "Case" + std::to_string(info.index);
    });

}  // namespace
}  // namespace bd::physics_test
