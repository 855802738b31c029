#include "engine/physics/character_mover.h"

#include <gtest/gtest.h>

#include <cmath>

#include "physics_test_support.h"

namespace bd::physics_test {
namespace {

using physics::CharacterMover;

// The capsule is 1.8 high with its centre on the object, so it stands on y = 0 at y = 0.9.
constexpr float kStanding = 0.9f;
constexpr float kClose = 0.03f;

// Ground whose top is y = 0, and a mover standing on it at the origin.
class CharacterMoverTest : public PhysicsTest {
 protected:
  void build(SceneList::Builder extra, Vec3 from = Vec3(0.0f, kStanding, 0.0f)) {
    scenes = SceneList();  // a table's cases each start afresh
    startWith([this, extra, from](Scene& s) {
      staticBox(s, "ground", Vec3(0.0f, -0.5f, 0.0f), Vec3(60.0f, 1.0f, 60.0f));
      extra(s);
      GameObject& walker = s.create("walker");
      walker.setPosition(from);
      mover = &walker.add<CharacterMover>();
    });
    steps(1);
  }
  // One call a frame, as a game's code moves its character.
  void walk(Vec3 each, int count) {
    for (int i = 0; i < count; ++i) {
      mover->Move(each);
      frames(1, 1.0f / 30.0f);
    }
  }
  Vec3 at() const { return mover->gameObject().position(); }

  CharacterMover* mover = nullptr;
};

TEST_F(CharacterMoverTest, SlidesAlongAWallItWalksIntoAtAnAngle) {
  build([](Scene& s) { staticBox(s, "wall", Vec3(0.0f, 1.0f, 2.5f), Vec3(40.0f, 2.0f, 1.0f)); },
        Vec3(0.0f, kStanding, 1.0f));
  walk(Vec3(0.1f, -0.05f, 0.1f), 30);
  EXPECT_NEAR(at().x, 3.0f, 0.1f);           // the motion along the wall is kept
  EXPECT_NEAR(at().z, 2.0f - 0.4f, kClose);  // the motion into it is not
  EXPECT_NEAR(at().y, kStanding, kClose);
  EXPECT_TRUE(mover->isGrounded());
}

struct LedgeCase {
  const char* what;
  float ledge;
  float pace;  // per frame
  bool climbs;
};

TEST_F(CharacterMoverTest, ClimbsLedgesNoHigherThanItsStep) {
  const LedgeCase cases[] = {{"low step", 0.25f, 0.1f, true},
                             {"low step, slowly", 0.25f, 0.02f, true},
                             {"high step", 0.6f, 0.1f, false},
                             {"high step, slowly", 0.6f, 0.02f, false}};
  for (const LedgeCase& c : cases) {
    SCOPED_TRACE(c.what);
    build([&c](Scene& s) {
      staticBox(s, "ledge", Vec3(5.0f, c.ledge * 0.5f, 0.0f), Vec3(6.0f, c.ledge, 4.0f));
    });
    walk(Vec3(c.pace, -0.05f, 0.0f), static_cast<int>(4.0f / c.pace));
    if (c.climbs) {
      EXPECT_GT(at().x, 3.5f);
      EXPECT_NEAR(at().y, kStanding + c.ledge, kClose);
    } else {
      EXPECT_NEAR(at().x, 2.0f - 0.4f, kClose);
      EXPECT_NEAR(at().y, kStanding, kClose);
    }
    EXPECT_TRUE(mover->isGrounded());
    engine.reset();
  }
}

struct SlopeCase {
  const char* what;
  float degrees;
  bool climbs;
};

TEST_F(CharacterMoverTest, WalksUpGentleSlopesButNotSteepOnes) {
  const SlopeCase cases[] = {{"gentle", 20.0f, true}, {"steep", 60.0f, false}};
  for (const SlopeCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A long plank tilted about z whose top face meets the ground at x = 2 and rises along +x.
    build([&c](Scene& s) {
      const float angle = glm::radians(c.degrees);
      const Vec3 up(-std::sin(angle), std::cos(angle), 0.0f);
      GameObject& slope = s.create("slope");
      slope.setPosition(Vec3(2.0f, 0.0f, 0.0f) - up * 0.5f +
                        Vec3(std::cos(angle), std::sin(angle), 0.0f) * 5.0f);
      slope.setRotation(glm::angleAxis(angle, Vec3(0.0f, 0.0f, 1.0f)));
      box(slope, Vec3(10.0f, 1.0f, 4.0f));
    });
    walk(Vec3(0.1f, -0.05f, 0.0f), 40);
    if (c.climbs) {
      EXPECT_GT(at().x, 3.5f);
      // Standing on the slope: the lowest point of the capsule touches the plane there.
      const float rise = (at().x - 2.0f) * std::tan(glm::radians(c.degrees));
      EXPECT_GT(at().y, kStanding + rise - 0.05f);
      EXPECT_TRUE(mover->isGrounded());
    } else {
      EXPECT_LT(at().x, 2.0f);
      EXPECT_NEAR(at().y, kStanding, kClose);
    }
    engine.reset();
  }
}

TEST_F(CharacterMoverTest, FallsOntoTheGroundAndStandsThere) {
  build([](Scene&) {}, Vec3(0.0f, kStanding + 0.1f, 0.0f));
  mover->Move(Vec3(0.0f, -1.0f, 0.0f));
  EXPECT_NEAR(at().y, kStanding, kClose);
  EXPECT_TRUE(mover->isGrounded());
  mover->Move(Vec3(0.0f, 2.0f, 0.0f));
  EXPECT_FALSE(mover->isGrounded());
  mover->Move(Vec3(0.0f, -1.0f, 0.0f));
  EXPECT_NEAR(at().y, kStanding + 1.0f, kClose);  // still in the air: nothing below within reach
  EXPECT_FALSE(mover->isGrounded());
}

TEST_F(CharacterMoverTest, DoesNotPassThroughAThinWallAtSpeed) {
  build([](Scene& s) { staticBox(s, "wall", Vec3(5.1f, 1.0f, 0.0f), Vec3(0.2f, 4.0f, 10.0f)); });
  walk(Vec3(1.0f, 0.0f, 0.0f), 30);
  EXPECT_NEAR(at().x, 5.0f - 0.4f, kClose);
}

TEST_F(CharacterMoverTest, PassesTriggersAndLayersTheTableKeepsApart) {
  build([](Scene& s) {
    GameObject& trigger = s.create("trigger");
    trigger.setPosition(Vec3(2.0f, 1.0f, 0.0f));
    box(trigger, Vec3(0.5f, 4.0f, 10.0f)).isTrigger = true;
    staticBox(s, "apart", Vec3(4.0f, 1.0f, 0.0f), Vec3(0.5f, 4.0f, 10.0f), 9);
    staticBox(s, "wall", Vec3(6.25f, 1.0f, 0.0f), Vec3(0.5f, 4.0f, 10.0f), 9);
  });
  world().setLayersCollide(8, 9, false);
  mover->layer = 8;
  walk(Vec3(0.5f, 0.0f, 0.0f), 16);
  EXPECT_NEAR(at().x, 8.0f, kClose);
  mover->layer = 0;
  walk(Vec3(-0.5f, 0.0f, 0.0f), 4);
  EXPECT_NEAR(at().x, 6.5f + 0.4f, kClose);  // layer 0 meets the wall on the way back
}

TEST_F(CharacterMoverTest, ACapsuleWithoutSizeStaysPut) {
  build([](Scene&) {});
  mover->radius = 0.0f;
  mover->Move(Vec3(1.0f, 0.0f, 0.0f));
  EXPECT_EQ(at(), Vec3(0.0f, kStanding, 0.0f));
}

}  // namespace
}  // namespace bd::physics_test
