#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../game/game_fixture.h"
#include "../game/on_foot/player_rig.h"
#include "engine/physics/collision.h"
#include "scenes/city/townsfolk.h"

namespace bd::testing {
namespace {

constexpr float kTrafficStep = kFixedStep;  // one physics step a frame
constexpr float kCarHalfLength = 2.2f;

// Notes the objects its own object collides with.
class CrashLog : public Component {
 public:
  std::vector<std::string> hits;
  void onCollision(const Collision& contact) override { hits.push_back(contact.other->name()); }
};

class TrafficCarBody : public GameFixture {
 protected:
  // A traffic car at the origin facing +z, and a 1 x 1 x 1 dynamic box on the ground at z.
  void build(float boxZ) {
    play([&](Scene& s) {
      groundBox(s);
      traffic = &scenes::makeTrafficCar(s, "Traffic", Vec3(0.5f), Vec3(0.0f));
      GameObject& object = s.create("Crate");
      object.setPosition({0.0f, 0.6f, boxZ});
      crate = &object.add<physics::RigidBody>();
      object.add<physics::BoxCollider>().size = Vec3(1.0f);
      log = &object.add<CrashLog>();
    });
  }
  float crateZ() const { return crate->gameObject().position().z; }

  GameObject* traffic = nullptr;
  physics::RigidBody* crate = nullptr;
  CrashLog* log = nullptr;
};

TEST_F(TrafficCarBody, ABoxDrivenIntoItCrashesAndStopsAtItsSide) {
  build(-8.0f);
  for (int i = 0; i < 100; ++i) {  // two seconds at 10 a second would carry it 20 on
    Vec3 v = crate->velocity();
    crate->setVelocity({0.0f, v.y, 10.0f});
    frames(1, kTrafficStep);
  }
  EXPECT_NE(std::find(log->hits.begin(), log->hits.end(), "Traffic"), log->hits.end());
  EXPECT_LT(crateZ(), -kCarHalfLength);
  EXPECT_NEAR(traffic->position().z, 0.0f, 1e-4f);  // the box does not move the car
}

TEST_F(TrafficCarBody, DrivenAlongItsLoopItPushesABoxAheadOfIt) {
  build(5.0f);
  frames(10, kTrafficStep);        // the box settles on the ground
  for (int i = 0; i < 100; ++i) {  // eight a second, as the traffic drives
    traffic->setPosition(traffic->position() + Vec3(0.0f, 0.0f, 8.0f * kTrafficStep));
    frames(1, kTrafficStep);
  }
  EXPECT_NEAR(traffic->position().z, 16.0f, 1e-3f);
  EXPECT_NE(std::find(log->hits.begin(), log->hits.end(), "Traffic"), log->hits.end());
  // Carried along at the car's speed against its front, not sunk into it.
  EXPECT_GT(crateZ(), traffic->position().z + kCarHalfLength + 0.4f);
  EXPECT_NEAR(crate->velocity().z, 8.0f, 0.5f);
}

// The walker goes through the car as before, hurt once by its volume, and is not shoved along.
TEST_F(TrafficCarBody, AWalkingPlayerItMeetsLosesTenLifeOnceAndStaysWhereItIs) {
  game::PlayerCont* player = nullptr;
  play([&](Scene& s) {
    groundBox(s);
    traffic = &scenes::makeTrafficCar(s, "Traffic", Vec3(0.5f), Vec3(0.0f, 0.0f, 8.0f));
    player = &buildWalkingPlayer(s, Vec3(0.0f, kStanding, 0.0f));
  });
  for (int i = 0; i < 120; ++i) {
    traffic->setPosition(traffic->position() - Vec3(0.0f, 0.0f, 0.2f));
    frames(1, kTrafficStep);
  }
  EXPECT_LT(traffic->position().z, -10.0f);
  EXPECT_FLOAT_EQ(player->life, 90.0f);
  EXPECT_NEAR(player->gameObject().position().z, 0.0f, 0.1f);
}

}  // namespace
}  // namespace bd::testing
