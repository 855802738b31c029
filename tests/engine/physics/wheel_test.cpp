#include <gtest/gtest.h>

#include <algorithm>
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
  // Half as long without the brake, before this strong a pull lifts the nose off the ground.
  drive(4000.0f, 0.0f, 0.0f);
  steps(25);
  EXPECT_GT(through, 0.2f);
  EXPECT_GT(car->velocity().z - through, through) << "gains at under twice the braked rate";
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
        SlabCase{"a kilometre-wide slab", {1000.0f, 1.0f, 1000.0f}, Vec3(10.0f, 0.0f, 10.0f)},
        SlabCase{"near the edge of a thin 180 m pavement",
                 {180.0f, 0.12f, 90.0f},
                 {60.0f, 0.0f, 42.0f}}),
    [](const ::testing::TestParamInfo<SlabCase>& info) {
      return "Case" + std::to_string(info.index);
    });

// At town speed over a kerb onto a wide pavement 0.12 m high: every wheel keeps finding the
// pavement's top on the way, so the springs carry the car up and its box never touches it.
TEST_F(PhysicsTest, ACarRollsUpAKerbOntoAWidePavement) {
  constexpr Vec3 kPavement{180.0f, 0.12f, 90.0f};
  constexpr float kHalfHeight = 0.2f;
  physics::RigidBody* car = nullptr;
  std::vector<WheelCollider*> wheels;
  startWith([&](Scene& s) {
    staticBox(s, "road", Vec3(0.0f, -0.5f, 0.0f), Vec3(400.0f, 1.0f, 400.0f));
    staticBox(s, "pavement", Vec3(40.0f, kPavement.y * 0.5f, kPavement.z * 0.5f), kPavement);
    car = &dynamicBox(s, "car", Vec3(0.0f, 0.6f, -12.0f), Vec3(1.8f, 2.0f * kHalfHeight, 4.0f));
    car->setMass(1200.0f);
    for (Vec3 corner : {Vec3(-0.9f, 0.0f, 1.3f), Vec3(0.9f, 0.0f, 1.3f), Vec3(-0.9f, 0.0f, -1.3f),
                        Vec3(0.9f, 0.0f, -1.3f)}) {
      GameObject& hub = s.create("wheel", &car->gameObject());
      hub.setLocalPosition(corner);
      auto& wheel = hub.add<WheelCollider>();
      wheel.radius = 0.33f;
      wheel.suspensionDistance = 0.2f;
      wheel.spring = 50000.0f;
      wheel.damper = 3300.0f;
      wheels.push_back(&wheel);
    }
  });
  steps(100);
  car->setVelocity({0.0f, 0.0f, 11.0f});
  float lowestClearance = 1.0f;
  int wheelMisses = 0;
  for (int step = 0; step < 300 && car->gameObject().position().z < 8.0f; ++step) {
    steps(1);
    const Vec3 at = car->gameObject().position();
    if (at.z > 2.0f) {
      lowestClearance = std::min(lowestClearance, at.y - kHalfHeight - kPavement.y);
      for (const WheelCollider* wheel : wheels) {
        wheelMisses += wheel->isGrounded() ? 0 : 1;
      }
    }
  }
  ASSERT_GE(car->gameObject().position().z, 8.0f) << "the car never got across";
  EXPECT_EQ(wheelMisses, 0) << "wheel steps without ground, all on the pavement";
  EXPECT_GT(lowestClearance, 0.08f) << "metres under the box over the pavement";
}

}  // namespace
}  // namespace bd::physics_test
