#include "game/on_foot/bomb.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../game_fixture.h"
#include "engine/core/type_builder.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/on_foot/game_manager.h"
#include "game/on_foot/player_cont.h"

namespace bd::testing {
namespace {

using game::Bomb;

// A frame time that adds up without rounding, so the fuse runs out on a known frame.
constexpr float kBombEighth = 0.125f;

Vec3 targetOf(Bomb& bomb) {
  const FieldInfo* field = bomb.engine().types().of(bomb)->field("target");
  return std::get<Vec3>(field->get(bomb));
}

// A bomb at the origin with a short, one-shot explosion effect, before its first frame.
class BombTest : public GameFixture {
 protected:
  void SetUp() override {
    play([this](Scene& s) {
      GameObject& made = s.create("Bomb");
      bomb = &made.add<Bomb>();
      effect = &made.add<render::ParticleEffect>();
      effect->playOnStart = false;
      effect->looping = false;
      effect->duration = 0.5f;
      effect->lifetime = 0.5f;
      bomb->effect = effect;
    });
    made = &bomb->gameObject();
  }
  void eighths(int count) { frames(count, kBombEighth); }

  Bomb* bomb = nullptr;
  render::ParticleEffect* effect = nullptr;
  Ref<GameObject> made;
};

TEST_F(BombTest, ABombAimedAtItselfStaysAndGoesOffAfterItsFuse) {
  bomb->SetDestination(made->position());
  eighths(23);
  EXPECT_FALSE(effect->isPlaying());
  EXPECT_EQ(made->position(), Vec3(0.0f));
  eighths(1);  // three seconds
  EXPECT_TRUE(effect->isPlaying());
  EXPECT_EQ(made->position(), Vec3(0.0f));
}

TEST_F(BombTest, ItCoversTwoPercentOfTheRemainingWayEachFrameAtSixtyFrames) {
  const Vec3 goal(0.0f, 0.0f, 100.0f);
  bomb->SetDestination(goal);
  EXPECT_EQ(targetOf(*bomb), goal);
  frames(1);
  EXPECT_NEAR(made->position().z, 2.0f, 1e-3f);
  frames(179);
  EXPECT_NEAR(made->position().z, 100.0f * (1.0f - std::pow(0.98f, 180.0f)), 0.05f);
  EXPECT_GT(made->position().z, 97.0f);
  EXPECT_LT(made->position().z, 100.0f);
}

TEST_F(BombTest, OnceOffItPlaysOnceAndIsRemovedSixSecondsLaterStillGliding) {
  bomb->SetDestination(Vec3(0.0f, 0.0f, 100.0f));
  eighths(24);  // the fuse runs out on this frame
  ASSERT_TRUE(effect->isPlaying());
  const float zAtBang = made->position().z;
  eighths(16);
  EXPECT_FALSE(effect->isPlaying());  // it ran out and was not set off again
  EXPECT_GT(made->position().z, zAtBang);
  eighths(31);
  EXPECT_TRUE(made);
  eighths(1);
  EXPECT_FALSE(made);  // nine seconds after it was made, not pushed back by the repeats
}

// A city corner for bomb throwing: ground, the main camera looking down on it, a bomb template
// standing at its own place, the weapon mode and a player.
class BombThrowTest : public GameFixture {
 protected:
  void SetUp() override {
    play([this](Scene& s) {
      GameObject& ground = s.create("Ground");
      ground.setPosition(Vec3(0.0f, -0.5f, 0.0f));
      ground.add<physics::BoxCollider>().size = Vec3(200.0f, 1.0f, 200.0f);
      GameObject& eye = s.create("Camera");
      eye.setTag("MainCamera");
      eye.setPosition(Vec3(0.0f, 10.0f, -10.0f));
      eye.setEulerAngles(Vec3(30.0f, 0.0f, 0.0f));
      camera = &eye.add<render::Camera>();
      manager = &s.create("GameManager").add<game::GameManager>();
      manager->guns = {"bomb", "hand", "pistol"};
      Template& bomb = s.addTemplate("Bomb", [](GameObject& made) { made.add<Bomb>(); });
      bomb.position = Vec3(1.0f, 2.0f, 3.0f);
      bomb.rotation = math::fromEuler(Vec3(0.0f, 45.0f, 0.0f));
      player = &s.create("Player").add<game::PlayerCont>();
      player->bomb = &bomb;
    });
    frames(1);
  }
  Vec2 pixelOf(Vec3 world) const {
    const Vec3 p = camera->worldToScreen(world, engine->screenWidth(), engine->screenHeight());
    return Vec2(p.x, p.y);
  }
  std::vector<Bomb*> bombs() const { return engine->scene().findAll<Bomb>(); }
  void tap(Vec2 at) {
    engine->input().queueTap(at);
    frames(1);
  }

  render::Camera* camera = nullptr;
  game::GameManager* manager = nullptr;
  game::PlayerCont* player = nullptr;
};

TEST_F(BombThrowTest, ATapOnTheWorldInBombModeThrowsACopyAtTheTappedPoint) {
  manager->gunsIndex = 0;
  const Vec3 spot(2.0f, 0.0f, 5.0f);
  tap(pixelOf(spot));
  ASSERT_EQ(bombs().size(), 1u);
  Bomb& thrown = *bombs().front();
  const Vec3 target = targetOf(thrown);
  EXPECT_NEAR(target.x, spot.x, 0.01f);
  EXPECT_NEAR(target.y, spot.y, 0.01f);
  EXPECT_NEAR(target.z, spot.z, 0.01f);
  // It starts where the template stands, before its first glide.
  EXPECT_EQ(thrown.gameObject().position(), Vec3(1.0f, 2.0f, 3.0f));
  EXPECT_NEAR(thrown.gameObject().eulerAngles().y, 45.0f, 1e-3f);
  frames(1);
  EXPECT_NE(thrown.gameObject().position(), Vec3(1.0f, 2.0f, 3.0f));
  tap(pixelOf(spot));
  EXPECT_EQ(bombs().size(), 2u);  // nothing limits the throws
}

TEST_F(BombThrowTest, NoBombForATapOnTheSkyOrOutsideBombMode) {
  manager->gunsIndex = 0;
  tap(Vec2(640.0f, 715.0f));  // above the horizon
  EXPECT_TRUE(bombs().empty());
  for (int mode : {1, 2}) {
    manager->gunsIndex = mode;
    tap(pixelOf(Vec3(0.0f)));
    EXPECT_TRUE(bombs().empty()) << mode;
  }
  manager->gunsIndex = 0;
  player->bomb = nullptr;
  tap(pixelOf(Vec3(0.0f)));
  EXPECT_TRUE(bombs().empty());
}

}  // namespace
}  // namespace bd::testing
