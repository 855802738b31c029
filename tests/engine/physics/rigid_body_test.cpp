#include <gtest/gtest.h>

#include <btBulletDynamicsCommon.h>
#include <algorithm>

#include "engine/core/type_builder.h"
#include "engine/physics/physics_types.h"
#include "physics_test_support.h"

namespace bd::physics_test {
namespace {

using physics::Axis;
using physics::ForceMode;
using physics::RigidBody;

class PhysicsBodies : public PhysicsTest {};

TEST_F(PhysicsBodies, FallsAndComesToRestOnAStaticBox) {
  RigidBody* body = nullptr;
  startWith([&](Scene& s) {
    staticBox(s, "ground", Vec3(0.0f), Vec3(20.0f, 1.0f, 20.0f));
    body = &dynamicBox(s, "crate", Vec3(0.0f, 5.0f, 0.0f));
  });
  steps(10);
  EXPECT_LT(body->gameObject().position().y, 4.9f);
  EXPECT_LT(body->velocity().y, -1.0f);
  steps(200);
  // The ground's top is at 0.5 and the crate's half height is 0.5.
  EXPECT_NEAR(body->gameObject().position().y, 1.0f, 0.05f);
  EXPECT_LT(body->speed(), 0.05f);
}

struct FreezeCase {
  Axis axis;
  int index;
};

TEST_F(PhysicsBodies, AFrozenPositionHoldsUnderAPushAndMovesOnceReleased) {
  const FreezeCase cases[] = {{Axis::X, 0}, {Axis::Y, 1}, {Axis::Z, 2}};
  for (const FreezeCase& c : cases) {
    SCOPED_TRACE(c.index);
    scenes = SceneList();
    RigidBody* body = nullptr;
    startWith([&](Scene& s) { body = &dynamicBox(s, "crate", Vec3(0.0f)); });
    body->setFreezePosition(c.axis, true);
    body->addForce(Vec3(3.0f), ForceMode::VelocityChange);
    body->addForce(Vec3(500.0f), ForceMode::Force);
    steps(20);
    const Vec3 held = body->gameObject().position();
    EXPECT_FLOAT_EQ(held[c.index], 0.0f);
    EXPECT_GT(glm::length(held), 1.0f);  // the other axes moved
    body->setFreezePosition(c.axis, false);
    body->addForce(Vec3(3.0f), ForceMode::VelocityChange);
    steps(5);
    EXPECT_GT(std::abs(body->gameObject().position()[c.index]), 0.1f);
  }
}

TEST_F(PhysicsBodies, AFrozenRotationHoldsWhileTheOtherAxesTurn) {
  const FreezeCase cases[] = {{Axis::X, 0}, {Axis::Y, 1}, {Axis::Z, 2}};
  for (const FreezeCase& c : cases) {
    SCOPED_TRACE(c.index);
    scenes = SceneList();
    RigidBody* body = nullptr;
    startWith([&](Scene& s) { body = &dynamicBox(s, "crate", Vec3(0.0f)); });
    // Frozen about every axis but one, the body may only turn about that one.
    const Axis all[] = {Axis::X, Axis::Y, Axis::Z};
    for (Axis a : all) {
      body->setFreezeRotation(a, a != c.axis);
    }
    body->setAngularVelocity(Vec3(2.0f));
    steps(20);
    Vec3 axis(0.0f);
    axis[c.index] = 1.0f;
    const Vec3 turnedAxis = body->gameObject().rotation() * axis;
    EXPECT_NEAR(glm::length(turnedAxis - axis), 0.0f, 1e-4f);
    EXPECT_GT(glm::angle(body->gameObject().rotation()), 0.5f);
    // Frozen about all three, it holds still.
    body->setFreezeRotation(c.axis, true);
    const Quat before = body->gameObject().rotation();
    body->setAngularVelocity(Vec3(2.0f));
    steps(10);
    EXPECT_LT(glm::length(glm::vec4(body->gameObject().rotation().x - before.x,
                                    body->gameObject().rotation().y - before.y,
                                    body->gameObject().rotation().z - before.z,
                                    body->gameObject().rotation().w - before.w)),
              1e-5f);
  }
}

struct ForceCase {
  ForceMode mode;
  float mass;
  float expectedSpeed;  // along x after one step of pushing with 10
};

TEST_F(PhysicsBodies, ForceModesScaleByMassAndTimeAsNamed) {
  const ForceCase cases[] = {
      {ForceMode::Force, 2.0f, 10.0f / 2.0f * kFixedStep},
      {ForceMode::Acceleration, 2.0f, 10.0f * kFixedStep},
      {ForceMode::Impulse, 2.0f, 10.0f / 2.0f},
      {ForceMode::VelocityChange, 2.0f, 10.0f},
  };
  for (const ForceCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    scenes = SceneList();
    RigidBody* body = nullptr;
    startWith([&](Scene& s) { body = &dynamicBox(s, "crate", Vec3(0.0f)); });
    body->setMass(c.mass);
    body->addForce(Vec3(10.0f, 0.0f, 0.0f), c.mode);
    steps(1);
    EXPECT_NEAR(body->velocity().x, c.expectedSpeed, 1e-4f);
  }
}

TEST_F(PhysicsBodies, MovingTheObjectMovesTheBody) {
  RigidBody* body = nullptr;
  startWith([&](Scene& s) {
    staticBox(s, "ground", Vec3(0.0f), Vec3(20.0f, 1.0f, 20.0f));
    body = &dynamicBox(s, "crate", Vec3(0.0f, 1.0f, 0.0f));
  });
  steps(20);
  body->gameObject().setPosition(Vec3(30.0f, 10.0f, 0.0f));  // off the ground
  steps(1);
  EXPECT_NEAR(body->gameObject().position().x, 30.0f, 1e-3f);
  EXPECT_NEAR(body->gameObject().position().y, 10.0f, 0.01f);
  steps(50);
  EXPECT_LT(body->gameObject().position().y, 7.0f);  // nothing holds it up there
}

TEST_F(PhysicsBodies, APlacedObjectStopsButACodeMoveKeepsItsSpeed) {
  struct Case {
    bool placedByScript;
    float speedAfter;
  };
  const Case cases[] = {{false, 4.0f}, {true, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.placedByScript);
    scenes = SceneList();
    RigidBody* body = nullptr;
    startWith([&](Scene& s) { body = &dynamicBox(s, "crate", Vec3(0.0f)); });
    body->setFreezePosition(Axis::Y, true);
    body->setVelocity(Vec3(4.0f, 0.0f, 0.0f));
    steps(2);
    body->gameObject().setPosition(Vec3(0.0f, 0.0f, 5.0f));
    if (c.placedByScript) {
      engine->objectPlaced(body->gameObject());
    }
    steps(1);
    EXPECT_NEAR(body->velocity().x, c.speedAfter, 1e-4f);
    EXPECT_NEAR(body->gameObject().position().z, 5.0f, 1e-4f);
  }
}

// A kinematic box at the origin moved by its object along +x, and a resting box ahead of it.
class KinematicPush : public PhysicsTest {
 protected:
  void SetUp() override {
    startWith([&](Scene& s) {
      staticBox(s, "ground", Vec3(0.0f, -0.5f, 0.0f), Vec3(40.0f, 1.0f, 40.0f));
      pusher = &dynamicBox(s, "pusher", Vec3(0.0f, 0.5f, 0.0f));
      pusher->setKinematic(true);
      crate = &dynamicBox(s, "crate", Vec3(3.0f, 0.5f, 0.0f));
    });
    steps(5);
  }
  // Moves the pusher `length` a step for `count` steps; the crate's highest speed meanwhile.
  float push(float length, int count) {
    float fastest = 0.0f;
    for (int i = 0; i < count; ++i) {
      GameObject& moved = pusher->gameObject();
      moved.setPosition(moved.position() + Vec3(length, 0.0f, 0.0f));
      steps(1);
      fastest = std::max(fastest, crate->speed());
      EXPECT_FLOAT_EQ(pusher->speed(), 0.0f);  // no speed of its own between steps
    }
    return fastest;
  }
  float gap() const { return crate->gameObject().position().x - pusher->gameObject().position().x; }

  RigidBody* pusher = nullptr;
  RigidBody* crate = nullptr;
};

TEST_F(KinematicPush, DrivenIntoABoxItCarriesItAtItsOwnSpeed) {
  const float fastest = push(0.1f, 50);  // 5 a second
  EXPECT_NEAR(crate->speed(), 5.0f, 0.3f);
  EXPECT_LT(fastest, 6.5f);
  EXPECT_GT(gap(), 0.95f);  // against it, not sunk into it
}

TEST_F(KinematicPush, AJumpTooFarForAStepIsAMoveElsewhereAndNoBlow) {
  const float fastest = push(2.5f, 1);  // 125 a second, were it a step's motion
  EXPECT_LT(fastest, 20.0f);
  steps(50);
  EXPECT_GT(gap(), 0.95f);
}

TEST_F(PhysicsBodies, ADisabledBodyLeavesTheWorldAndItsColliderStaysStill) {
  RigidBody* body = nullptr;
  startWith([&](Scene& s) { body = &dynamicBox(s, "crate", Vec3(0.0f, 5.0f, 0.0f)); });
  body->setEnabled(false);
  steps(10);
  EXPECT_FLOAT_EQ(body->gameObject().position().y, 5.0f);
  // The collider stands alone meanwhile, so rays still find it.
  EXPECT_TRUE(world().rayCast(Vec3(0.0f), Vec3(0.0f, 1.0f, 0.0f)).has_value());
  body->setEnabled(true);
  steps(10);
  EXPECT_LT(body->gameObject().position().y, 4.9f);
}

TEST_F(PhysicsBodies, ScriptMembersReachTheBody) {
  physics::describePhysicsTypes(types);
  RigidBody* body = nullptr;
  startWith([&](Scene& s) { body = &dynamicBox(s, "crate", Vec3(0.0f)); });
  const TypeInfo& info = *types.of<RigidBody>();
  ASSERT_NE(info.field("velocity"), nullptr);
  EXPECT_EQ(info.field("velocity")->set(*body, "1,2,3"), WriteResult::Ok);
  EXPECT_EQ(body->velocity(), Vec3(1.0f, 2.0f, 3.0f));
  EXPECT_FLOAT_EQ(std::get<float>(info.field("speed")->get(*body)), std::sqrt(14.0f));
  EXPECT_FALSE(info.field("speed")->set);
  EXPECT_EQ(info.field("velocity")->set(*body, "1,2"), WriteResult::Malformed);
  EXPECT_EQ(body->velocity(), Vec3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(info.field("mass")->set(*body, "heavy"), WriteResult::Malformed);
  EXPECT_FLOAT_EQ(body->mass(), 1.0f);
  EXPECT_EQ(info.field("mass")->set(*body, "4"), WriteResult::Ok);
  EXPECT_FLOAT_EQ(body->mass(), 4.0f);
  EXPECT_EQ(info.field("isKinematic")->set(*body, "true"), WriteResult::Ok);
  EXPECT_TRUE(body->isKinematic());
  ASSERT_NE(types.find("BoxCollider"), nullptr);
  EXPECT_TRUE(types.find("BoxCollider")->isA(*types.find("Collider")));
}

// Notes the height its object has when its physics-step hook runs.
class StepHeights : public Component {
 public:
  std::vector<float> seen;
  void onPhysicsStep() override { seen.push_back(gameObject().position().y); }
};

// A crate sliding over the ground at a steady 10 m/s, with frames four to a step: an
// interpolating body moves on every frame by the frame's share of a step and trails the
// simulation by at most a step, while its step hook and a script's place still work on the
// stepped pose.
TEST_F(PhysicsBodies, AnInterpolatingBodyMovesOnEveryFrameBetweenItsSteps) {
  for (const bool interpolate : {false, true}) {
    SCOPED_TRACE(interpolate);
    scenes = SceneList();
    RigidBody* body = nullptr;
    StepHeights* heights = nullptr;
    startWith([&](Scene& s) {
      body = &dynamicBox(s, "crate", Vec3(0.0f, 10.0f, 0.0f));
      body->setInterpolate(interpolate);
      heights = &body->gameObject().add<StepHeights>();
    });
    engine->system<physics::PhysicsWorld>().bullet().setGravity({0, 0, 0});
    steps(1);
    body->setVelocity({10.0f, 0.0f, 0.0f});
    steps(2);
    const float quarter = kFixedStep / 4.0f;
    int framesThatMoved = 0;
    float x = body->gameObject().position().x;
    for (int frame = 0; frame < 16; ++frame) {
      frames(1, quarter);
      const float now = body->gameObject().position().x;
      framesThatMoved += now > x + 1e-4f ? 1 : 0;
      if (interpolate) {
        EXPECT_NEAR(now - x, 10.0f * quarter, 1e-3f);
      }
      x = now;
    }
    EXPECT_EQ(framesThatMoved, interpolate ? 16 : 4);
    const float simulated = body->bullet().getWorldTransform().getOrigin().x();
    EXPECT_LE(simulated - body->gameObject().position().x, 10.0f * kFixedStep + 1e-3f);
    // The step hook sees where the body stands in the simulation.
    for (float y : heights->seen) {
      EXPECT_NEAR(y, 10.0f, 1e-4f);
    }
    // Moved by hand between steps, it stays where it was put.
    body->gameObject().setPosition({-5.0f, 10.0f, 0.0f});
    engine->objectPlaced(body->gameObject());
    frames(1, quarter);
    EXPECT_LT(body->gameObject().position().x, -4.5f);
  }
}

}  // namespace
}  // namespace bd::physics_test
