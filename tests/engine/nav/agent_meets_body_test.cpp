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

  void startWithWalkerAndBox(Vec3 walkerAt, Vec3 boxAt, Vec3 boxSize = kBoxSize,
                             float boxTurn = 0.0f, bool wallOnTheRight = false) {
    startWith([&](Scene& s) {
      buildFloor(s);
      if (wallOnTheRight) {
        // Up against the box's right end, so that there is no ground to pass it by on that side.
        addBox(s, "wall", {7.4f, 1.5f, 0.0f}, {10.0f, 3.0f, 6.0f});
      }
      GameObject& ground = s.create("ground");
      ground.setPosition({0.0f, -0.5f, 0.0f});
      ground.add<physics::BoxCollider>().size = {40.0f, 1.0f, 40.0f};

      GameObject& box = s.create("box");
      box.setPosition(boxAt);
      box.setRotation(glm::angleAxis(glm::radians(boxTurn), Vec3(0.0f, 1.0f, 0.0f)));
      body = &box.add<physics::RigidBody>();
      body->setMass(1200.0f);
      box.add<physics::BoxCollider>().size = boxSize;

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

  // Frames, up to `limit` and at least the one that sets the walker off, with the box checked at
  // rest in each; the frames it took the walker to arrive.
  int walkPastTheBox(int limit) {
    int taken = 0;
    for (; taken < limit && (taken == 0 || walker->moving()); ++taken) {
      frames(1);
      EXPECT_LT(body->speed(), 0.01f) << "shoved in frame " << taken;
      if (body->speed() >= 0.01f) {
        break;
      }
    }
    return taken;
  }

  // Across the walker's way, 6 m wide and 2 m deep.
  static constexpr Vec3 kBoxSize{6.0f, 1.5f, 2.0f};
  physics::RigidBody* body = nullptr;
  nav::NavAgent* walker = nullptr;
  Vec3 restingAt{0.0f};
};

// A body in the way, with room round it: the walker steers round it as it comes up, as round
// another walker, and is at its destination about as soon as the way round takes.
struct BodyInTheWay {
  const char* what;
  Vec3 size;
  float turn;  // degrees about the vertical
};

void PrintTo(const BodyInTheWay& body, std::ostream* out) {
  *out << body.what;
}

class AgentGoesRoundBodyTest : public AgentMeetsBodyTest,
                               public ::testing::WithParamInterface<BodyInTheWay> {};

TEST_P(AgentGoesRoundBodyTest, AWalkerThatYieldsGoesRoundABodyInItsWayWithoutTouchingIt) {
  startWithWalkerAndBox({0.0f, 0.0f, -6.0f}, {0.0f, 0.75f, 0.0f}, GetParam().size, GetParam().turn);
  walker->SetDestination({0.0f, 0.0f, 6.0f});
  // 12 m straight on at 2 m/s; the way round a box 6 m wide adds about two seconds more.
  const int taken = walkPastTheBox(60 * 10);
  EXPECT_FALSE(walker->moving()) << "it is still on its way after " << taken << " frames";
  EXPECT_LT(flatDistance(walker->gameObject().position(), {0.0f, 0.0f, 6.0f}), 0.6f);
  EXPECT_LT(glm::distance(body->gameObject().position(), restingAt), 0.005f);
}

INSTANTIATE_TEST_SUITE_P(Bodies, AgentGoesRoundBodyTest,
                         ::testing::Values(BodyInTheWay{"CarAcross", {2.0f, 1.5f, 4.5f}, 90.0f},
                                           BodyInTheWay{"CarHalfAcross", {2.0f, 1.5f, 4.5f}, 45.0f},
                                           BodyInTheWay{"CarAlong", {2.0f, 1.5f, 4.5f}, 0.0f},
                                           BodyInTheWay{"LongBoxAcross", {6.0f, 1.5f, 2.0f}, 0.0f}),
                         [](const ::testing::TestParamInfo<BodyInTheWay>& info) {
                           return info.param.what;
                         });

// The shorter way round is cut off by a wall that the body stands against: the walker takes the
// other side, rather than stand at the wall.
TEST_F(AgentMeetsBodyTest, AWalkerGoesRoundTheSideOfABodyThatItCanWalkTo) {
  startWithWalkerAndBox({0.8f, 0.0f, -6.0f}, {0.0f, 0.75f, 0.0f}, {2.0f, 1.5f, 4.5f}, 90.0f, true);
  walker->SetDestination({0.8f, 0.0f, 6.0f});
  walkPastTheBox(60 * 10);
  EXPECT_FALSE(walker->moving());
  EXPECT_LT(flatDistance(walker->gameObject().position(), {0.8f, 0.0f, 6.0f}), 0.6f);
  EXPECT_LT(glm::distance(body->gameObject().position(), restingAt), 0.005f);
}

// A body that leaves no way round (it lies across the whole floor): the walker stops at it
// rather than shove it, and walks on once it is gone.
TEST_F(AgentMeetsBodyTest, AWalkerWithNoWayRoundABodyStopsAtItAndWalksOnOnceItIsGone) {
  const Vec3 across{44.0f, 1.5f, 2.0f};
  startWithWalkerAndBox({0.0f, 0.0f, -6.0f}, {0.0f, 0.75f, 0.0f}, across);
  walker->SetDestination({0.0f, 0.0f, 6.0f});
  walkPastTheBox(60 * 6);
  EXPECT_LT(glm::distance(body->gameObject().position(), restingAt), 0.005f);
  const float nearSide = restingAt.z - across.z * 0.5f;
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
