/*
 * Tests the gun and the enemy health it reduces. The gun fires along its fire point's forward
 * direction, and a shot shows itself in three ways: the timer returns to 0, the sound plays, and
 * an EnemyLife on the struck object loses health. Waiting out the interval comes before each shot
 * that should go off. A second fixture holds a lone enemy and calls its methods directly, without
 * a gun.
 */
#include "game/on_foot/gun.h"

#include <gtest/gtest.h>

#include "../game_fixture.h"
#include "engine/physics/collider.h"
#include "game/on_foot/enemy_life.h"

namespace bd::testing {
namespace {

using game::EnemyLife;
using game::Gun;

// A gun at the origin looking along +z at an enemy 10 ahead, which has a child collider of its
// own to the side; a second target lies beyond the gun's reach.
class GunTest : public GameFixture {
 protected:
  void SetUp() override {
    play([this](Scene& s) {
      GameObject& holder = s.create("Gun");
      gun = &holder.add<Gun>();
      gun->firePoint = &s.create("FirePoint", &holder);
      sound = &holder.add<audio::AudioSource>();
      sound->clip = "shot";
      gun->gunFireSource = sound;
      gun->shootButton = &s.create("Shoot").add<ui::Button>();
      GameObject& body = s.create("Enemy");
      body.setPosition(Vec3(0.0f, 0.0f, 10.0f));
      body.add<physics::BoxCollider>();
      enemy = &body.add<EnemyLife>();
      arm = &s.create("Arm", &body);
      arm->setLocalPosition(Vec3(3.0f, 0.0f, 0.0f));
      arm->add<physics::BoxCollider>();
      GameObject& far = s.create("Far");
      far.setPosition(Vec3(0.0f, 5.0f, 101.0f));
      far.add<physics::BoxCollider>();
      farEnemy = &far.add<EnemyLife>();
    });
    // This frame lets the gun attach its handler to the button, which the first test relies on
    // when it presses.
    frames(1);
  }
  // Turns the fire point so that its forward axis runs from where it stands to `point`; the
  // distance to `point` has no influence on the aim.
  void aimAt(Vec3 point) {
    const Vec3 from = gun->firePoint->position();
    gun->firePoint->setRotation(math::lookRotation(point - from));
  }

  Gun* gun = nullptr;
  audio::AudioSource* sound = nullptr;
  EnemyLife* enemy = nullptr;
  EnemyLife* farEnemy = nullptr;
  GameObject* arm = nullptr;
};

TEST_F(GunTest, TheShootButtonsPressFiresOncePerInterval) {
  EXPECT_TRUE(gun->shootButton->onPress.has("Gun.shoot"));
  gun->shootButton->press();  // too soon after the gun appeared
  EXPECT_EQ(enemy->currentHealth, 5);
  EXPECT_FALSE(sound->isPlaying());
  frames(60);
  gun->shootButton->press();
  EXPECT_EQ(enemy->currentHealth, 4);
  EXPECT_TRUE(sound->isPlaying());
  EXPECT_FLOAT_EQ(gun->timer, 0.0f);
  // Stopped by hand, so that a sound heard after the next press could come from that press alone.
  sound->stop();
  frames(30);
  const float waited = gun->timer;
  gun->shootButton->press();  // within the interval: no shot, and the wait is not reset
  EXPECT_EQ(enemy->currentHealth, 4);
  EXPECT_FALSE(sound->isPlaying());
  EXPECT_FLOAT_EQ(gun->timer, waited);
  // 30 + 31 = 61 frames since the last shot are enough. Had the refused press reset the timer,
  // only 31 would count and this shot would fail.
  frames(31);
  gun->shoot();
  EXPECT_EQ(enemy->currentHealth, 3);
}

// The arm is a child of the enemy, but the health component sits on the parent, and a hit must not
// climb to it. Damage is 2, so the final 3 means that exactly one of the three shots took health
// from the 5.
TEST_F(GunTest, OnlyAColliderWhoseOwnObjectIsTheEnemyTakesDamage) {
  gun->damage = 2;
  aimAt(arm->position());
  frames(60);
  gun->shoot();
  EXPECT_TRUE(sound->isPlaying());  // the shot goes off all the same
  EXPECT_EQ(enemy->currentHealth, 5);
  aimAt(farEnemy->gameObject().position());
  frames(60);
  gun->shoot();
  EXPECT_EQ(farEnemy->currentHealth, 5);  // beyond 100 units
  aimAt(enemy->gameObject().position());
  frames(60);
  gun->shoot();
  EXPECT_EQ(enemy->currentHealth, 3);
}

// The shot still counts as fired, shown by the timer at 0, but with no fire point there is no
// direction to hit anything in.
TEST_F(GunTest, AGunWithoutFirePointOrSoundStillKeepsTime) {
  gun->firePoint = nullptr;
  gun->gunFireSource = nullptr;
  frames(60);
  gun->shoot();
  EXPECT_FLOAT_EQ(gun->timer, 0.0f);
  EXPECT_EQ(enemy->currentHealth, 5);
}

class EnemyLifeTest : public GameFixture {
 protected:
  void SetUp() override {
    play([this](Scene& s) { enemy = &s.create("Enemy").add<EnemyLife>(); });
    frames(1);
  }
  bool on() const { return enemy->gameObject().activeSelf(); }
  EnemyLife* enemy = nullptr;
};

// From 5, four hits leave 1 and the enemy stays on; the fifth reaches 0 and switches it off.
TEST_F(EnemyLifeTest, IsSwitchedOffByTheHitThatTakesItsLastHealth) {
  for (int hit = 1; hit <= 4; ++hit) {
    enemy->TakeDamage(1);
    EXPECT_TRUE(on()) << hit;
  }
  enemy->TakeDamage(1);
  EXPECT_FALSE(on());
  EXPECT_EQ(enemy->currentHealth, 0);
}

// A hit of 7 on 5 health stops at 0 and not at -2. Switching the object on refills health from
// startingHealth as it stands then, 9, with no frame needed.
TEST_F(EnemyLifeTest, NeverDropsBelowNoneAndComesBackFull) {
  enemy->TakeDamage(7);
  EXPECT_EQ(enemy->currentHealth, 0);
  EXPECT_FALSE(on());
  enemy->startingHealth = 9;
  enemy->gameObject().setActive(true);
  EXPECT_EQ(enemy->currentHealth, 9);
  // Negative damage adds health, and 9 minus this minimum lies beyond the int range. The result
  // has to stop at the maximum, because a wrap to a negative count would look like death.
  enemy->TakeDamage(std::numeric_limits<int>::min());  // a heal too big for the count
  EXPECT_EQ(enemy->currentHealth, std::numeric_limits<int32_t>::max());
  EXPECT_TRUE(on());
}

// Health stays at 5 - 2 = 3 after die(), so an enemy that is switched off need not have 0 health.
TEST_F(EnemyLifeTest, DieSwitchesOffAndLeavesHealthAlone) {
  enemy->TakeDamage(2);
  enemy->die();
  EXPECT_FALSE(on());
  EXPECT_EQ(enemy->currentHealth, 3);
}

}  // namespace
}  // namespace bd::testing
