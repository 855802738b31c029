/*
 * Checks when a guard fires, where it aims, and how its bullets fly and end. Time is counted in
 * fixed ticks, so a shot is expected on an exact frame and not within a span. The guard makes
 * bullets from a template it knows by name, and the tests find them by searching the scene for
 * Bullet components. The player has a collider in the one test about hits; elsewhere bullets
 * cannot strike it, which keeps the counting of shots simple.
 */
#include <vector>

#include "engine/math/math.h"
#include "engine/physics/collider.h"
#include "game/on_foot/bullet.h"
#include "game/on_foot/guard.h"
#include "walk_test_scene.h"

namespace bd::testing {
namespace {

using game::Bullet;
using game::Guard;

constexpr int kInterval = 96;  // 1.5 s of frames
constexpr Vec3 kMuzzle{0.0f, 1.5f, 0.5f};

// A guard at the origin with its muzzle a little up and forward, a player, and a bullet template
// made as the city makes it: a small kinematic trigger sphere tagged "Bullet".
class GuardTest : public GameFixture {
 protected:
  // `hits` is set only when `playerCollides` is true, so a test may read it only after such a
  // build. A test can call build() repeatedly, and the other pointers then refer to the newest
  // scene.
  void build(Vec3 playerAt, bool playerCollides = false) {
    play([&](Scene& s) {
      s.addTemplate("GuardBullet", [](GameObject& shot) {
        shot.setTag("Bullet");
        auto& sphere = shot.add<physics::SphereCollider>();
        sphere.radius = 0.15f;
        sphere.isTrigger = true;
        kinematicBody(shot);
        shot.add<Bullet>();
      });
      player = &marker(s, "player", playerAt);
      player->setTag("Player");
      if (playerCollides) {
        auto& capsule = player->add<physics::CapsuleCollider>();
        capsule.centre = {0.0f, 0.9f, 0.0f};
        hits = &player->add<EnterLog>();
      }
      GameObject& post = s.create("guard");
      // The muzzle is a child of the guard and swings round with it. Once the guard faces +x, the
      // muzzle's local (0, 1.5, 0.5) lies at (0.5, 1.5, 0) in the world.
      muzzle = &s.create("muzzle", &post);
      muzzle->setLocalPosition(kMuzzle);
      guard = &post.add<Guard>();
      guard->bulletTemplate = "GuardBullet";
      guard->muzzle = muzzle;
    });
  }
  void ticks(int count) { frames(count, kTick); }
  std::vector<Bullet*> bullets() const { return engine->scene().findAll<Bullet>(); }
  // The frames, counted from the start, in which a new bullet appeared.
  std::vector<int> shotFrames(int over) {
    std::vector<int> shots;
    // A shot is seen as a rise in the number of live bullets from one frame to the next. A bullet
    // that vanished in the very frame another appeared would hide the new one.
    size_t alive = bullets().size();
    for (int frame = 1; frame <= over; ++frame) {
      ticks(1);
      if (bullets().size() > alive) {
        shots.push_back(frame);
      }
      // Updated after a fall too, so that the next shot counts as a rise again.
      alive = bullets().size();
    }
    return shots;
  }

  GameObject* player = nullptr;
  GameObject* muzzle = nullptr;
  Guard* guard = nullptr;
  EnterLog* hits = nullptr;
};

TEST_F(GuardTest, FiresEveryIntervalOnlyWhileThePlayerIsInRangeAndInSight) {
  struct Case {
    const char* what;
    Vec3 playerAt;
    bool hidden;
    std::vector<int> shots;
  };
  const std::vector<int> twoShots{kInterval, 2 * kInterval};
  const Case cases[] = {
      {"in range", {10.0f, 0.0f, 0.0f}, false, twoShots},
      {"exactly at range", {25.0f, 0.0f, 0.0f}, false, twoShots},
      {"out of range", {25.5f, 0.0f, 0.0f}, false, {}},
      {"hidden in a car", {10.0f, 0.0f, 0.0f}, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    build(c.playerAt);
    player->setActive(!c.hidden);
    // 2 * 96 + 20 = 212 frames leave room for a stray extra shot to show, yet end before a third
    // one is due at 288.
    EXPECT_EQ(shotFrames(2 * kInterval + 20), c.shots);
  }
}

// The guard has waited 86 of its 96 frames when the player leaves. If that wait were kept, the
// shot would come 10 frames after the return; it has to come a full 96 after it.
TEST_F(GuardTest, LeavingRangeStartsTheIntervalAgain) {
  build({10.0f, 0.0f, 0.0f});
  ticks(kInterval - 10);
  player->setPosition({40.0f, 0.0f, 0.0f});
  ticks(30);
  player->setPosition({10.0f, 0.0f, 0.0f});
  EXPECT_EQ(shotFrames(kInterval), std::vector<int>{kInterval});
}

TEST_F(GuardTest, FacesThePlayerAndAimsFromTheMuzzleAtTheChest) {
  build({10.0f, 0.0f, 0.0f});
  ticks(kInterval);
  ASSERT_EQ(bullets().size(), 1u);
  const Vec3 facing = guard->gameObject().forward();
  EXPECT_NEAR(facing.x, 1.0f, 1e-5f);
  EXPECT_NEAR(facing.y, 0.0f, 1e-5f);
  const Vec3 from = muzzle->position();
  const Vec3 chest = player->position() + Vec3(0.0f, guard->chestHeight, 0.0f);
  const Vec3 aim = glm::normalize(chest - from);
  const GameObject& shot = bullets().front()->gameObject();
  EXPECT_NEAR(glm::dot(shot.forward(), aim), 1.0f, 1e-5f);
  // Made at the muzzle, at most one frame's flight ago.
  EXPECT_LE(glm::distance(shot.position(), from), 12.0f * kTick + 1e-4f);
}

TEST_F(GuardTest, WithoutItsTemplateItDoesNotFire) {
  build({10.0f, 0.0f, 0.0f});
  guard->bulletTemplate = "NoSuchBullet";
  EXPECT_TRUE(shotFrames(2 * kInterval).empty());
}

TEST_F(GuardTest, ABulletFliesStraightAtItsSpeedAndIsGoneAfterItsLifetime) {
  // At 40 units the player is out of the guard's range, so the bullet made below is the only one
  // in the scene.
  build({40.0f, 0.0f, 0.0f});
  const Template* shot = scene().findTemplate("GuardBullet");
  ASSERT_NE(shot, nullptr);
  const Quat towardsX = math::angleAxis(90.0f, math::kUp);
  // Held as a Ref, which turns false once the object is destroyed; a plain pointer could not be
  // tested after that.
  Ref<GameObject> bullet = &scene().instantiate(*shot, {0.0f, 1.0f, 0.0f}, towardsX);
  ticks(kTicksPerSecond);
  ASSERT_TRUE(bullet);
  EXPECT_NEAR(bullet->position().x, 12.0f, 12.0f * kTick + 1e-3f);
  EXPECT_NEAR(bullet->position().y, 1.0f, 1e-5f);
  EXPECT_NEAR(bullet->position().z, 0.0f, 1e-4f);
  // Together with the second above, this stops two ticks short of three seconds, where the bullet
  // must still exist. The three ticks after it end one tick past three seconds, where it must be
  // gone.
  ticks(2 * kTicksPerSecond - 2);
  EXPECT_TRUE(bullet);
  ticks(3);
  EXPECT_FALSE(bullet);
}

TEST_F(GuardTest, ABulletThatReachesThePlayerIsSeenByThePhysicsOnceAndGoes) {
  build({5.0f, 0.0f, 0.0f}, true);
  ticks(kInterval + kTicksPerSecond / 2);  // half a second covers the 5 units
  // A count of 1 shows that the touch was reported before the bullet was removed, and was not
  // reported twice. The second shot is not due until frame 192, so one bullet accounts for it.
  EXPECT_EQ(hits->count("Bullet"), 1);
  EXPECT_TRUE(bullets().empty());
}

}  // namespace
}  // namespace bd::testing
