/*
 * Checks how a scene's sun and air are boiled down to one set of lighting values, and what stands
 * in when either is missing. Each lookup works from the scene's present state, so switching a
 * light off shows in the next call.
 */
#include "engine/render/scene_lighting.h"

#include <gtest/gtest.h>

#include "../core/engine_fixture.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"

namespace bd::render {
namespace {

class SceneLightingTest : public core_test::EngineTest {
 protected:
  void SetUp() override {
    startWith([](Scene&) {});
  }
};

TEST_F(SceneLightingTest, WithoutLightOrAirADefaultSunShinesDownwards) {
  const SceneLighting lighting = lightingOf(scene());
  // The direction is the way the light travels, so a sun overhead has a negative y.
  EXPECT_LT(lighting.lightDirection.y, -0.5f);
  EXPECT_NEAR(glm::length(lighting.lightDirection), 1.0f, 1e-5f);
  EXPECT_EQ(lighting.fogStart, Environment().fogStart);
  EXPECT_EQ(lighting.fogEnd, Environment().fogEnd);
}

TEST_F(SceneLightingTest, TheFirstShiningSunAndAirAreUsed) {
  GameObject& off = scene().create("Off");
  // Created before the real sun, so picking simply the first light would find this one.
  off.add<DirectionalLight>().setEnabled(false);
  GameObject& sun = scene().create("Sun");
  sun.setEulerAngles({0, 90, 0});
  auto& light = sun.add<DirectionalLight>();
  light.colour = {1, 0.5f, 0.25f};
  light.intensity = 2;
  light.ambient = 0.2f;
  auto& air = scene().create("Air").add<Environment>();
  air.fogColour = {0.1f, 0.2f, 0.3f};
  air.fogStart = 50;
  air.fogEnd = 20;  // before the start: the fog still has a range to fade over
  const SceneLighting lighting = lightingOf(scene());
  EXPECT_NEAR(glm::distance(lighting.lightDirection, math::kRight), 0.0f, 1e-5f);
  // Colour and intensity arrive multiplied together: (1, 0.5, 0.25) times 2.
  EXPECT_EQ(lighting.lightColour, Vec3(2, 1, 0.5f));
  EXPECT_EQ(lighting.ambient, 0.2f);
  EXPECT_EQ(lighting.fogColour, Vec3(0.1f, 0.2f, 0.3f));
  EXPECT_EQ(lighting.fogStart, 50.0f);
  EXPECT_GT(lighting.fogEnd, lighting.fogStart);
  sun.setActive(false);
  EXPECT_EQ(lightingOf(scene()).lightColour, Vec3(1)) << "back to the default sun";
}

}  // namespace
}  // namespace bd::render
