/*
 * Checks that a system is found by exactly the type it was added under, first on a bare Systems
 * object and then in a running engine. The engine tests compare addresses, because equal contents
 * would not show that scene and engine share one object.
 */
#include "engine/core/systems.h"

#include <gtest/gtest.h>

#include "engine/adnet/stand_in_network.h"
#include "engine/nav/nav_world.h"
#include "engine/net/link_opener.h"
#include "engine/net/web_client.h"
#include "engine/physics/physics_world.h"
#include "engine_fixture.h"

namespace bd::core_test {
namespace {

struct Shape {
  virtual ~Shape() = default;
};
struct Square : Shape {};
struct Wheel {};

TEST(Systems, FindsEachByTheTypeItWasAddedAs) {
  Systems systems;
  Square square;
  Wheel wheel;
  systems.add<Shape>(square);
  systems.add<Wheel>(wheel);
  EXPECT_EQ(systems.find<Shape>(), &square);
  EXPECT_EQ(&systems.get<Wheel>(), &wheel);
  EXPECT_EQ(systems.find<Square>(), nullptr) << "added as its base only";
  // One object may be held under several types, each needing its own add.
  systems.add<Square>(square);
  EXPECT_EQ(systems.find<Square>(), &square);
}

TEST(SystemsDeathTest, AskingForOneTheRunNeverMadeStopsTheRun) {
  const Systems systems;
  // find answers a missing type with null, but get ends the process. The call therefore runs in a
  // child process, whose error output must match this text.
  EXPECT_DEATH(systems.get<Wheel>(), "this run has no system of type");
}

class SceneSystems : public EngineTest {};

// Through its scene a component reaches the very objects the engine holds, not copies.
TEST_F(SceneSystems, AreTheEnginesOwn) {
  addScene("First", [](Scene&) {});
  addScene("Second", [](Scene&) {});
  start();
  Scene& s = scene();
  EXPECT_EQ(&s.system<physics::PhysicsWorld>(), &engine->system<physics::PhysicsWorld>());
  EXPECT_EQ(&s.system<nav::NavWorld>(), &engine->system<nav::NavWorld>());
  EXPECT_EQ(&s.system<net::WebClient>(), &engine->system<net::WebClient>());
  EXPECT_EQ(&s.system<net::Links>(), &engine->system<net::Links>());
  EXPECT_EQ(&s.system<adnet::StandInNetwork>(), &engine->system<adnet::StandInNetwork>());
  EXPECT_EQ(&s.system<input::Input>(), &engine->input());
  EXPECT_EQ(&s.system<ui::UiSystem>(), &engine->ui());
  EXPECT_EQ(&s.system<audio::AudioSystem>(), &engine->audio());
  // One object answers to two types here, as the next check shows.
  EXPECT_EQ(&s.system<render::SpriteRecipes>(), &engine->sprites());
  EXPECT_EQ(&s.system<ui::SpriteSizes>(), &engine->sprites());
  EXPECT_EQ(&s.system<render::CameraList>(), &engine->cameras());
  EXPECT_EQ(&s.clock(), &engine->clock());
  EXPECT_EQ(&s.random(), &engine->random());
  EXPECT_EQ(&s.types(), &engine->types());
  EXPECT_EQ(&s.engine(), engine.get());
  EXPECT_EQ(s.host().scene(), &s);

  // The request alone does not switch scenes; the next frame does. From then on s refers to the
  // old scene, so the checks ask for the current one again.
  ASSERT_TRUE(engine->requestLoad("Second"));
  frames(1);
  EXPECT_EQ(scene().host().scene(), &scene()) << "the running scene follows a load";
  EXPECT_EQ(scene().name(), "Second");
}

}  // namespace
}  // namespace bd::core_test
