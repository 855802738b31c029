/*
 * Checks that a teleport volume moves the player to its destination and leaves other objects
 * alone. SetUp() places the volume on the player's path and the destination far away, so a jump
 * cannot be mistaken for walking. One test walks the player in through held input and the physics
 * steps; the other calls the trigger handler itself.
 */
#include "game/missions/teleport.h"

#include <gtest/gtest.h>

#include "../game_fixture.h"
#include "../on_foot/player_rig.h"

namespace bd::testing {
namespace {

using game::Teleport;

// A teleport volume ahead of the walking player, whose destination is far off.
class TeleportTest : public GameFixture {
 protected:
  void SetUp() override {
    play([this](Scene& s) {
      groundBox(s);
      GameObject& volume = tagVolume(s, "Untagged", Vec3(0.0f, 1.0f, 3.0f), Vec3(4.0f, 2.0f, 1.0f));
      teleport = &volume.add<Teleport>();
      place = &s.create("Place");
      place->setPosition(Vec3(50.0f, kStanding, 50.0f));
      teleport->teleportPlace = place;
      player = &buildWalkingPlayer(s, Vec3(0.0f, kStanding, 0.0f));
      car = &s.create("Car");
      car->setTag("Car");
      car->setPosition(Vec3(20.0f, 1.0f, 3.0f));  // standing in the volume would block the walk
      carCollider = &car->add<physics::BoxCollider>();
    });
    frames(1, kFixedStep);
  }

  Teleport* teleport = nullptr;
  GameObject* place = nullptr;
  game::PlayerCont* player = nullptr;
  GameObject* car = nullptr;
  Collider* carCollider = nullptr;
};

TEST_F(TeleportTest, ThePlayerWalkingInIsPutDownAtTheDestination) {
  // Taken before the walk, because the teleport must change the position but not the heading.
  const Quat facing = player->gameObject().rotation();
  engine->input().holdAxis("Vertical", 0.5f);
  frames(30, kFixedStep);
  const Vec3 at = player->gameObject().position();
  EXPECT_NEAR(at.x, 50.0f, 0.01f);
  EXPECT_GT(at.z, 50.0f);  // and walks on from there
  EXPECT_LT(at.z, 53.0f);
  EXPECT_EQ(player->gameObject().rotation(), facing);
}

TEST_F(TeleportTest, AnythingElseIsNotMoved) {
  // The car stands outside the volume, so its entry is made by hand.
  teleport->onTriggerEnter(*carCollider);
  EXPECT_EQ(car->position(), Vec3(20.0f, 1.0f, 3.0f));
  const Vec3 before = player->gameObject().position();
  // Without a destination even the player stays where it is.
  teleport->teleportPlace = nullptr;
  teleport->onTriggerEnter(*player->gameObject().get<Collider>());
  EXPECT_EQ(player->gameObject().position(), before);
}

}  // namespace
}  // namespace bd::testing
