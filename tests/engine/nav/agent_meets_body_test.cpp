#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/rigid_body.h"
#include "nav_test_scene.h"

namespace bd::nav_test {
namespace {

// A walker with a solid kinematic body, as a city's citizen has, on a floor that both the
// navigation and the physics know; and a heavy box resting on the floor, which the navigation
// knows nothing of, as a parked car is.
class AgentMeetsBodyTest : public NavTest {
 protected:
  AgentMeetsBodyTest() { physics::describePhysicsTypes(types); }

  void startWithWalkerAndBox(Vec3 walkerAt, Vec3 boxAt) {
    startWith([&](Scene& s) {
      buildFloor(s);
      GameObject& ground = s.create("ground");
      ground.setPosition({0.0f, -0.5f, 0.0f});
      ground.add<physics::BoxCollider>().size = {40.0f, 1.0f, 40.0f};

      GameObject& box = s.create("box");
      box.setPosition(boxAt);
      body = &box.add<physics::RigidBody>();
      body->setMass(1200.0f);
      box.add<physics::BoxCollider>().size = kBoxSize;

      GameObject& person = s.create("walker");
      person.setPosition(walkerAt);
      walker = &person.add<nav::NavAgent>();
      walker->speed = 2.0f;
      walker->yieldsToBodies = true;
      person.add<physics::RigidBody>().setKinematic(true);
      auto& capsule = person.add<physics::CapsuleCollider>();
      capsule.radius = 0.4f;
      capsule.height = 1.8f;
      capsule.centre = {0.0f, 0.9f, 0.0f};
    });
    frames(30);  // the box settles on the ground
    restingAt = body->gameObject().position();
  }

  // Across the walker's way, 6 m wide and 2 m deep.
  static constexpr Vec3 kBoxSize{6.0f, 1.5f, 2.0f};
  physics::RigidBody* body = nullptr;
  nav::NavAgent* walker = nullptr;
  Vec3 restingAt{0.0f};
};

TEST_F(AgentMeetsBodyTest, AWalkerThatYieldsStopsAtABodyInItsWayAndWalksOnOnceItIsGone) {
  startWithWalkerAndBox({0.0f, 0.0f, -6.0f}, {0.0f, 0.75f, 0.0f});
  walker->SetDestination({0.0f, 0.0f, 6.0f});
  for (int i = 0; i < 60 * 6; ++i) {
    frames(1);
    ASSERT_LT(body->speed(), 0.01f) << "shoved in frame " << i;
  }
  EXPECT_LT(glm::distance(body->gameObject().position(), restingAt), 0.005f);
  const float nearSide = restingAt.z - kBoxSize.z * 0.5f;
  const Vec3 at = walker->gameObject().position();
  EXPECT_LT(at.z, nearSide - 0.4f) << "it stands before the box";
  EXPECT_GT(at.z, nearSide - 0.6f) << "it came up to the box";
  EXPECT_TRUE(walker->moving()) << "it still means to go on";

  body->gameObject().setActive(false);
  walk(*walker);
  EXPECT_FALSE(walker->moving());
  EXPECT_LT(flatDistance(walker->gameObject().position(), {0.0f, 0.0f, 6.0f}), 0.1f);
}

// A body that comes up against a walker (a car parked against it) does not hold it there.
TEST_F(AgentMeetsBodyTest, AWalkerThatABodyCameUpAgainstWalksAway) {
  startWithWalkerAndBox({0.0f, 0.0f, -1.41f}, {0.0f, 0.75f, 0.0f});
  walker->SetDestination({0.0f, 0.0f, -8.0f});
  frames(1);
  walk(*walker);
  EXPECT_LT(flatDistance(walker->gameObject().position(), {0.0f, 0.0f, -8.0f}), 0.1f);
  EXPECT_LT(glm::distance(body->gameObject().position(), restingAt), 0.005f);
}

}  // namespace
}  // namespace bd::nav_test
