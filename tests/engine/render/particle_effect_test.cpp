/*
 * Checks the life of particles: emission at a rate, flight under gravity, ageing, the limit on
 * their number, and the play and stop controls that scripts reach through the type registry. Most
 * tests configure an emitter while the scene is being built, step the engine by eighths of a
 * second and count what is alive. Rates and lifetimes are chosen to come out as whole numbers of
 * particles and frames, so the counts can be exact. The last test instead builds its own engine
 * from a fixed seed and compares particle positions between runs.
 */
#include "engine/render/particle_effect.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../support/fresh_run.h"
#include "../core/engine_fixture.h"
#include "engine/render/render_types.h"

namespace bd::render {
namespace {

using core_test::kEighth;

class ParticleEffectTest : public core_test::EngineTest {
 protected:
  // Fills the fixture's registry with the render types, which the script test looks up by name.
  ParticleEffectTest() { describeRenderTypes(types); }

  // An emitter at (0, 1, 0) whose forward is +x, set up before its first frame.
  ParticleEffect& emitter(void (*setUp)(ParticleEffect&)) {
    // Takes a plain function pointer, so the lambdas passed in cannot capture anything; values a
    // test needs later must be set on the returned reference.
    startWith([setUp](Scene& s) {
      GameObject& object = s.create("Sparks");
      object.setPosition({0, 1, 0});
      object.setEulerAngles({0, 90, 0});
      setUp(object.add<ParticleEffect>());
    });
    return *scene().findAll<ParticleEffect>().front();
  }
};

TEST_F(ParticleEffectTest, EmitsAtItsRateAlongItsForward) {
  ParticleEffect& sparks = emitter([](ParticleEffect& p) {
    p.emissionRate = 8;
    p.lifetime = 10;
    p.spread = 0;
    p.speed = 2;
  });
  // Eight frames of 1/8 s at 8 per second make one particle a frame.
  frames(8, kEighth);  // one second
  ASSERT_EQ(sparks.particles().size(), 8u);
  for (const Particle& p : sparks.particles()) {
    EXPECT_NEAR(p.position.y, 1.0f, 1e-4f);
    EXPECT_NEAR(p.position.z, 0.0f, 1e-4f);
    EXPECT_NEAR(p.velocity.x, 2.0f, 1e-4f);
  }
  // The first one has flown for the most frames.
  EXPECT_GT(sparks.particles().front().position.x, sparks.particles().back().position.x);
  EXPECT_TRUE(sparks.isPlaying());
}

TEST_F(ParticleEffectTest, StaysInsideItsConeAndFallsWithGravity) {
  ParticleEffect& sparks = emitter([](ParticleEffect& p) {
    p.emissionRate = 200;
    p.lifetime = 10;
    p.spread = 30;
    p.speed = 1;
    p.gravity = 4;
  });
  frames(1, kEighth);
  // A copy, because the next frame moves the effect's own particles and the old state is needed
  // for comparison.
  const std::vector<Particle> born = sparks.particles();
  ASSERT_FALSE(born.empty());
  const float cosSpread = std::cos(glm::radians(30.0f));
  for (const Particle& p : born) {
    // The emitter's forward is +x, the same as kRight. For unit vectors the dot product is the
    // cosine of the angle between them, so at least cos 30 (about 0.866) means at most 30 degrees
    // off the axis: spread is measured from the axis, not across the whole cone.
    EXPECT_GE(glm::dot(glm::normalize(p.velocity), math::kRight), cosSpread - 1e-4f);
    EXPECT_NEAR(glm::length(p.velocity), 1.0f, 1e-4f);
  }
  frames(1, kEighth);
  ASSERT_GT(sparks.particles().size(), born.size());
  for (size_t i = 0; i < born.size(); ++i) {
    // With a lifetime of 10 seconds none has died, and new ones join at the end, so an index still
    // means the same particle.
    const Particle& now = sparks.particles()[i];
    EXPECT_NEAR(now.velocity.y, born[i].velocity.y - 4 * kEighth, 1e-5f);
    // The step uses the velocity after gravity has been applied: velocity first, then position.
    // Swapping the two would shift each particle by 4 / 8 / 8 = 0.0625.
    EXPECT_NEAR(glm::distance(now.position, born[i].position + now.velocity * kEighth), 0.0f,
                1e-5f);
  }
}

TEST_F(ParticleEffectTest, OneShotPlaysForItsDurationThenFadesOut) {
  ParticleEffect& puff = emitter([](ParticleEffect& p) {
    p.looping = false;
    p.duration = 0.5f;
    p.emissionRate = 8;
    p.lifetime = 0.5f;
  });
  // Half a second at 8 per second emits four, in frames 1 to 4. Each lives four frames, so the
  // first goes in frame 5 and the last in frame 8.
  frames(4, kEighth);
  EXPECT_EQ(puff.particles().size(), 4u);
  EXPECT_TRUE(puff.isPlaying()) << "its last particles are still out";
  frames(1, kEighth);
  EXPECT_EQ(puff.particles().size(), 3u) << "no more emission after the duration";
  EXPECT_TRUE(puff.isPlaying());
  frames(3, kEighth);
  EXPECT_TRUE(puff.particles().empty());
  EXPECT_FALSE(puff.isPlaying());
  puff.play();
  // Playing again restarts the spent duration; the state changes at once, before a frame has
  // emitted anything.
  EXPECT_TRUE(puff.isPlaying());
  frames(1, kEighth);
  EXPECT_EQ(puff.particles().size(), 1u);
}

TEST_F(ParticleEffectTest, StopEndsEmissionAtOnceAndParticlesLiveOut) {
  ParticleEffect& smoke = emitter([](ParticleEffect& p) {
    p.emissionRate = 8;
    p.lifetime = 0.25f;
  });
  frames(2, kEighth);
  smoke.stop();
  // Unlike a one-shot that reaches its duration, a stopped effect reports not playing even while
  // particles remain.
  EXPECT_FALSE(smoke.isPlaying());
  EXPECT_EQ(smoke.particles().size(), 2u);
  // A lifetime of two frames: the particle from frame 1 goes now, the one from frame 2 in the next
  // frame.
  frames(1, kEighth);
  EXPECT_EQ(smoke.particles().size(), 1u);
  frames(1, kEighth);
  EXPECT_TRUE(smoke.particles().empty());
}

TEST_F(ParticleEffectTest, WaitsForPlayWithoutPlayOnStart) {
  ParticleEffect& smoke = emitter([](ParticleEffect& p) { p.playOnStart = false; });
  frames(4, kEighth);
  EXPECT_FALSE(smoke.isPlaying());
  EXPECT_TRUE(smoke.particles().empty());
}

TEST_F(ParticleEffectTest, NeverHoldsMoreThanItsLimit) {
  ParticleEffect& storm = emitter([](ParticleEffect& p) {
    // One frame of 1/8 s asks for 125,000 particles, far over the limit, and the long lifetime
    // keeps old ones from making room.
    p.emissionRate = 1e6f;
    p.lifetime = 100;
    p.maxParticles = 50;
  });
  frames(3, kEighth);
  EXPECT_EQ(storm.particles().size(), 50u);
  storm.maxParticles = 1 << 30;  // a script cannot make it eat the memory either
  frames(1, 1.0f);
  // A fixed ceiling of 10,000 holds however high maxParticles is set.
  EXPECT_EQ(storm.particles().size(), 10000u);
}

TEST_F(ParticleEffectTest, ScriptsReadIsPlayingAndCallPlayAndStop) {
  ParticleEffect& smoke = emitter([](ParticleEffect&) {});
  frames(1, kEighth);
  const TypeInfo* info = types.find("ParticleEffect");
  ASSERT_NE(info, nullptr);
  ASSERT_NE(info->field("isPlaying"), nullptr);
  EXPECT_FALSE(info->field("isPlaying")->set) << "computed, read only";
  EXPECT_EQ(std::get<bool>(info->field("isPlaying")->get(smoke)), true);
  ASSERT_NE(info->operation("stop"), nullptr);
  // The operation is called without an argument, and the field read below must see its effect
  // straight away.
  EXPECT_TRUE(info->operation("stop")->call(smoke, std::nullopt));
  EXPECT_EQ(std::get<bool>(info->field("isPlaying")->get(smoke)), false);
  // Values are written as text and converted to the field's own type, here a float.
  EXPECT_EQ(info->field("emissionRate")->set(smoke, "35"), WriteResult::Ok);
  EXPECT_EQ(smoke.emissionRate, 35.0f);
}

// Same seed, same frames: the same particles in every run, so a scripted run replays.
TEST(ParticleReplay, SameSeedGivesTheSameParticles) {
  // The lambda builds its store, registry, scenes and engine itself, so nothing left over from
  // other tests can reach the result.
  bd::testing::expectTheSameInAFreshRun([] {
    prefs::MemoryPrefStore store;
    TypeRegistry types;
    SceneList scenes;
    scenes.add("S", [](Scene& s) {
      GameObject& object = s.create("Sparks");
      auto& effect = object.add<ParticleEffect>();
      effect.spread = 60;
      effect.emissionRate = 30;
    });
    EngineOptions options;
    options.seed = 7;
    Engine engine(store, types, scenes, options);
    engine.start();
    for (int i = 0; i < 10; ++i) {
      engine.runFrame(1.0f / 60.0f);
    }
    std::string at;
    for (const Particle& p : engine.scene().findAll<ParticleEffect>().front()->particles()) {
      // The default format writes a float with enough digits to read back the same value, so equal
      // text means equal positions, not merely close ones.
      at += fmt::format("{} {} {}\n", p.position.x, p.position.y, p.position.z);
    }
    return at;
  });
}

}  // namespace
}  // namespace bd::render
