#include <gtest/gtest.h>

#include "../game_fixture.h"
#include "player_rig.h"

namespace bd::testing {
namespace {

using game::PlayerCont;

// One physics step a frame, so that a volume crossed in a few frames is seen.
constexpr float kStep = kFixedStep;

class PlayerPhysicsTest : public GameFixture {
 protected:
  void build(const std::function<void(Scene&)>& extra, bool withGround = true) {
    play([&](Scene& s) {
      if (withGround) {
        groundBox(s);
      }
      extra(s);
      player = &buildWalkingPlayer(s, Vec3(0.0f, kStanding, 0.0f));
    });
  }
  Vec3 at() const { return player->gameObject().position(); }

  PlayerCont* player = nullptr;
};

TEST_F(PlayerPhysicsTest, WalksThroughABulletAndALifePickUp) {
  GameObject* pickUp = nullptr;
  build([&](Scene& s) {
    tagVolume(s, "Bullet", Vec3(0.0f, 1.0f, 4.0f), Vec3(4.0f, 2.0f, 1.0f));
    pickUp = &tagVolume(s, "Life", Vec3(0.0f, 1.0f, 10.0f), Vec3(4.0f, 2.0f, 1.0f));
  });
  engine->input().holdAxis("Vertical", 0.5f);
  frames(50, kStep);  // one second at 7.5 units a second: past the bullet, short of the pick-up
  // The mover is not held back by the player's own collider.
  EXPECT_NEAR(at().z, 7.5f, 0.1f);
  EXPECT_NEAR(at().y, kStanding, 0.05f);
  EXPECT_TRUE(player->isGraunded);
  EXPECT_FLOAT_EQ(player->life, 70.0f);
  frames(50, kStep);
  EXPECT_FLOAT_EQ(player->life, 90.0f);
  EXPECT_FALSE(pickUp->activeSelf());
}

struct MovingHit {
  const char* tag;
  bool kinematicBody;  // a car's volume rides on its body; a bullet may be a bare moving volume
  float lifeAfter;
};

TEST_F(PlayerPhysicsTest, VolumesThatMoveIntoAStandingPlayerHurtIt) {
  const MovingHit cases[] = {
      {"CarAI", true, 90.0f},
      {"Bullet", false, 70.0f},
      {"Bullet", true, 70.0f},
  };
  for (const MovingHit& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + (c.kinematicBody ? " on a body" : " bare"));
    GameObject* mover = nullptr;
    build([&](Scene& s) {
      mover = &tagVolume(s, c.tag, Vec3(0.0f, 1.0f, 6.0f), Vec3(1.0f));
      if (c.kinematicBody) {
        mover->add<physics::RigidBody>().setKinematic(true);
      }
    });
    for (int i = 0; i < 60; ++i) {
      mover->setPosition(mover->position() - Vec3(0.0f, 0.0f, 0.2f));
      frames(1, kStep);
    }
    EXPECT_LT(mover->position().z, -5.0f);  // it went right through
    EXPECT_FLOAT_EQ(player->life, c.lifeAfter);
  }
}

TEST_F(PlayerPhysicsTest, TheGroundTestLeavesThePlayersOwnColliderOut) {
  build([](Scene&) {}, false);
  player->gravity = 0.0f;
  frames(3, kStep);
  // The test sphere at the feet overlaps the capsule's bottom, and there is nothing else.
  EXPECT_FALSE(player->isGraunded);
  player->mask = physics::kAllLayers;
  frames(1, kStep);
  EXPECT_TRUE(player->isGraunded);
}

}  // namespace
}  // namespace bd::testing
