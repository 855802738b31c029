#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "engine/physics/contact_tracker.h"
#include "physics_test_support.h"

namespace bd::physics_test {
namespace {

// A trigger box at the origin and a small kinematic ball that the test carries in and out.
class PhysicsTriggers : public PhysicsTest {
 protected:
  void SetUp() override {
    startWith([&](Scene& s) {
      GameObject& volume = s.create("volume");
      box(volume, Vec3(2.0f)).isTrigger = true;
      volumeLog = &volume.add<ContactLog>();
      quietLog = &volume.add<ContactLog>();
      quietLog->setEnabled(false);
      ball = &s.create("ball");
      ball->setPosition(kOutside);
      ball->add<physics::RigidBody>().setKinematic(true);
      ball->add<physics::SphereCollider>().radius = 0.25f;
      ballLog = &ball->add<ContactLog>();
    });
    steps(1);
  }

  static constexpr Vec3 kOutside{10.0f, 0.0f, 0.0f};
  GameObject* ball = nullptr;
  ContactLog* volumeLog = nullptr;
  ContactLog* quietLog = nullptr;
  ContactLog* ballLog = nullptr;
};

TEST_F(PhysicsTriggers, OneEnterAStayForEachFurtherStepAndOneLeave) {
  constexpr int kInside = 5;
  ball->setPosition(Vec3(0.0f));
  steps(kInside);
  ball->setPosition(kOutside);
  steps(3);
  const std::vector<std::string> expected = {"enter:ball", "stay:ball", "stay:ball",
                                             "stay:ball",  "stay:ball", "leave:ball"};
  EXPECT_EQ(volumeLog->events, expected);
  EXPECT_EQ(quietLog->events, expected);  // disabled components hear contacts too
  EXPECT_EQ(ballLog->count("enter:volume"), 1);
  EXPECT_EQ(ballLog->count("stay:volume"), kInside - 1);
  EXPECT_EQ(ballLog->count("leave:volume"), 1);
}

TEST_F(PhysicsTriggers, AStepWithSeveralFramesStillStaysOncePerStep) {
  ball->setPosition(Vec3(0.0f));
  frames(8, kFixedStep / 4.0f);  // two steps
  EXPECT_EQ(volumeLog->count("enter:ball"), 1);
  EXPECT_EQ(volumeLog->count("stay:ball"), 1);
}

TEST_F(PhysicsTriggers, DeactivatedInsideLeavesSilentlyAndEntersAgainWhenBack) {
  ball->setPosition(Vec3(0.0f));
  steps(2);
  ball->setActive(false);
  steps(3);
  EXPECT_EQ(volumeLog->count("leave:ball"), 0);
  EXPECT_EQ(ballLog->events.size(), 2u);  // the enter and one stay; nothing while inactive
  ball->setActive(true);
  steps(1);
  EXPECT_EQ(volumeLog->count("enter:ball"), 2);
  EXPECT_EQ(ballLog->count("enter:volume"), 2);
}

TEST_F(PhysicsTriggers, ADestroyedObjectLeavesSilently) {
  ball->setPosition(Vec3(0.0f));
  steps(2);
  scene().destroy(*ball);
  steps(3);
  EXPECT_EQ(volumeLog->count("enter:ball"), 1);
  EXPECT_EQ(volumeLog->count("leave:ball"), 0);
}

TEST_F(PhysicsTriggers, AHookThatSwitchesTheOtherObjectOffEndsItsReports) {
  struct Remover : Component {
    void onTriggerEnter(Collider& other) override { other.gameObject().setActive(false); }
  };
  ball->setPosition(Vec3(0.0f));
  volumeLog->gameObject().add<Remover>();
  steps(3);
  EXPECT_EQ(volumeLog->count("enter:ball"), 1);
  EXPECT_EQ(volumeLog->count("leave:ball"), 0);
  // The ball may have heard the enter before the volume did, but nothing after it went.
  EXPECT_LE(ballLog->events.size(), 1u);
  EXPECT_EQ(ballLog->count("stay:volume") + ballLog->count("leave:volume"), 0);
}

// Several balls crossing one volume, step by step: in each step the enters and stays come in
// the order the pairs began touching, then the leaves in the order they were touching.
TEST_F(PhysicsTriggers, SeveralBallsReportInTheOrderTheyTouched) {
  std::map<std::string, GameObject*> balls{{"ball", ball}};
  for (const char* name : {"second", "third"}) {
    GameObject& other = scene().create(name);
    other.setPosition(kOutside + Vec3(0.0f, 0.0f, 3.0f * static_cast<float>(balls.size())));
    other.add<physics::RigidBody>().setKinematic(true);
    other.add<physics::SphereCollider>().radius = 0.25f;
    balls[name] = &other;
  }
  steps(1);
  volumeLog->events.clear();
  // Which balls are inside the volume in each step.
  const std::vector<std::vector<std::string>> inside = {
      {"ball"}, {"ball", "second"}, {"second", "third"}, {"second", "third", "ball"}, {"ball"}, {},
      {},
  };
  for (size_t step = 0; step < inside.size(); ++step) {
    volumeLog->events.push_back("step " + std::to_string(step + 1));
    for (const auto& [name, object] : balls) {
      const bool in = std::ranges::find(inside[step], name) != inside[step].end();
      const float lane = static_cast<float>(std::distance(balls.begin(), balls.find(name)));
      object->setPosition(in ? Vec3(0.0f, 0.0f, 0.5f * lane - 0.5f)
                             : kOutside + Vec3(0.0f, 0.0f, 3.0f * lane));
    }
    steps(1);
  }
  const std::vector<std::string> expected = {
      "step 1", "enter:ball",                                  //
      "step 2", "stay:ball",   "enter:second",                 //
      "step 3", "stay:second", "enter:third",  "leave:ball",   //
      "step 4", "stay:second", "stay:third",   "enter:ball",   //
      "step 5", "stay:ball",   "leave:second", "leave:third",  //
      "step 6", "leave:ball",                                  //
      "step 7",
  };
  EXPECT_EQ(volumeLog->events, expected);
}

class PhysicsCollisions : public PhysicsTest {};

TEST_F(PhysicsCollisions, OneReportPerNewContactWithTheImpactSpeed) {
  physics::RigidBody* crate = nullptr;
  ContactLog* groundLog = nullptr;
  ContactLog* crateLog = nullptr;
  startWith([&](Scene& s) {
    groundLog = &staticBox(s, "ground", Vec3(0.0f), Vec3(20.0f, 1.0f, 20.0f)).add<ContactLog>();
    crate = &dynamicBox(s, "crate", Vec3(0.0f, 2.0f, 0.0f));  // its base 1 above the ground
    crateLog = &crate->gameObject().add<ContactLog>();
  });
  steps(150);
  EXPECT_EQ(crateLog->events, std::vector<std::string>{"collision:ground"});
  EXPECT_EQ(groundLog->events, std::vector<std::string>{"collision:crate"});
  EXPECT_NEAR(crateLog->lastImpactSpeed, std::sqrt(2.0f * 9.81f * 1.0f), 0.3f);
  // Lifted and dropped again, it is a new contact.
  crate->gameObject().setPosition(Vec3(0.0f, 2.0f, 0.0f));
  steps(100);
  EXPECT_EQ(crateLog->count("collision:ground"), 2);
  EXPECT_EQ(groundLog->count("collision:crate"), 2);
}

// A crate resting on the ground that is lifted off it for a few steps and put back, as a body
// rocking on its springs against a wall parts from it and touches again: one touch, while a
// lift that outlasts the grace makes a new one.
TEST_F(PhysicsCollisions, PartingAndTouchingAgainAtOnceIsStillOneTouch) {
  physics::RigidBody* crate = nullptr;
  ContactLog* crateLog = nullptr;
  startWith([&](Scene& s) {
    staticBox(s, "ground", Vec3(0.0f), Vec3(20.0f, 1.0f, 20.0f));
    crate = &dynamicBox(s, "crate", Vec3(0.0f, 1.0f, 0.0f));  // resting on the ground
    crateLog = &crate->gameObject().add<ContactLog>();
  });
  steps(30);
  ASSERT_EQ(crateLog->count("collision:ground"), 1);
  const struct {
    int stepsAway;
    int reports;
  } cases[] = {
      {2, 0},
      {physics::ContactTracker::kRetouchGraceSteps - 3, 0},
      {physics::ContactTracker::kRetouchGraceSteps + 5, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stepsAway);
    const int before = crateLog->count("collision:ground");
    crate->gameObject().setPosition(Vec3(0.0f, 5.0f, 0.0f));
    crate->setKinematic(true);
    steps(c.stepsAway);
    crate->setKinematic(false);
    crate->gameObject().setPosition(Vec3(0.0f, 1.0f, 0.0f));
    steps(10);
    EXPECT_EQ(crateLog->count("collision:ground") - before, c.reports);
  }
}

// What a kinematic walker meets as it is carried into each kind of thing. The simulation moves
// neither it nor a still or kinematic solid, so those pass through one another unreported; a
// moving body collides with it, and triggers see it whatever carries them.
TEST_F(PhysicsCollisions, AKinematicBodyMeetsMovingBodiesAndTriggersOnly) {
  enum class Kind { Still, Kinematic, Moving, StillTrigger, KinematicTrigger };
  const struct {
    Kind kind;
    const char* name;
    std::vector<std::string> heard;
  } cases[] = {
      {Kind::Still, "still", {}},
      {Kind::Kinematic, "kinematic", {}},
      {Kind::Moving, "moving", {"collision:moving"}},
      {Kind::StillTrigger, "still trigger", {"enter:still trigger", "stay:still trigger"}},
      {Kind::KinematicTrigger,
       "kinematic trigger",
       {"enter:kinematic trigger", "stay:kinematic trigger"}},
  };
  constexpr Vec3 kAbove{0.0f, 3.0f, 0.0f};
  std::vector<GameObject*> walkers;
  std::vector<ContactLog*> logs;
  startWith([&](Scene& s) {
    for (size_t i = 0; i < std::size(cases); ++i) {
      const Vec3 place(10.0f * static_cast<float>(i), 0.0f, 0.0f);
      GameObject& other = s.create(cases[i].name);
      other.setPosition(place);
      const Kind kind = cases[i].kind;
      if (kind == Kind::Kinematic || kind == Kind::KinematicTrigger) {
        other.add<physics::RigidBody>().setKinematic(true);
      } else if (kind == Kind::Moving) {
        auto& body = other.add<physics::RigidBody>();
        for (physics::Axis axis : {physics::Axis::X, physics::Axis::Y, physics::Axis::Z}) {
          body.setFreezePosition(axis, true);  // held where it is, yet moved by the simulation
        }
      }
      box(other, Vec3(1.0f)).isTrigger =
          kind == Kind::StillTrigger || kind == Kind::KinematicTrigger;
      GameObject& walker = s.create(std::string("walker by ") + cases[i].name);
      walker.setPosition(place + kAbove);
      walker.add<physics::RigidBody>().setKinematic(true);
      box(walker, Vec3(1.0f));
      walkers.push_back(&walker);
      logs.push_back(&walker.add<ContactLog>());
    }
  });
  steps(2);
  for (GameObject* walker : walkers) {
    walker->setPosition(walker->position() - kAbove + Vec3(0.3f, 0.0f, 0.0f));
  }
  steps(2);
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(logs[i]->events, cases[i].heard) << cases[i].name;
  }
}

TEST_F(PhysicsCollisions, LayersThatDoNotCollidePassThrough) {
  physics::RigidBody* crate = nullptr;
  startWith([&](Scene& s) {
    staticBox(s, "ground", Vec3(0.0f), Vec3(20.0f, 1.0f, 20.0f), 9);
    crate = &dynamicBox(s, "crate", Vec3(0.0f, 2.0f, 0.0f));
  });
  world().setLayersCollide(0, 9, false);
  EXPECT_FALSE(world().layersCollide(9, 0));
  steps(60);
  EXPECT_LT(crate->gameObject().position().y, -1.0f);
  world().setLayersCollide(0, 40, false);  // no such layer: a warning, the table as it was
  EXPECT_TRUE(world().layersCollide(0, 1));
}

}  // namespace
}  // namespace bd::physics_test
