/*
 * Checks which state of the physics and navigation systems belongs to a scene and which lasts for
 * the whole run of the engine. The tests register several scenes, switch between them in one
 * engine, and look at the systems after each switch. The layer table and the navigation mesh must
 * start afresh with each scene, whereas the mesh cache path and an agent kept across loads must
 * carry over.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "../nav/nav_test_scene.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace bd::core_test {
namespace {

constexpr int kCrateLayer = 8;
constexpr int kGroundLayer = 9;

// A crate on one layer over the ground on another, which this scene may keep apart.
void buildCrateOverGround(Scene& s, bool keepApart) {
  // The table is changed from inside the scene builder, so the test also proves that the reset for
  // a new scene comes before its builder runs and not after.
  if (keepApart) {
    s.engine().system<physics::PhysicsWorld>().setLayersCollide(kCrateLayer, kGroundLayer, false);
  }
  GameObject& ground = s.create("ground");
  // A floor one unit thick centred at -0.5 has its top at y = 0. The crate, one unit high and
  // centred at 1, starts half a unit above it and would rest with its centre near 0.5. That is why
  // the tests take a height above 0 as resting and one below -1 as fallen through.
  ground.setPosition(Vec3(0.0f, -0.5f, 0.0f));
  auto& floor = ground.add<physics::BoxCollider>();
  floor.size = Vec3(20.0f, 1.0f, 20.0f);
  floor.layer = kGroundLayer;
  GameObject& crate = s.create("crate");
  crate.setPosition(Vec3(0.0f, 1.0f, 0.0f));
  crate.add<physics::RigidBody>();
  auto& box = crate.add<physics::BoxCollider>();
  box.size = Vec3(1.0f);
  box.layer = kCrateLayer;
}

class EngineSystems : public EngineTest {
 protected:
  physics::PhysicsWorld& physics() { return engine->system<physics::PhysicsWorld>(); }
  nav::NavWorld& nav() { return engine->system<nav::NavWorld>(); }
  // Asks for a scene and runs one frame so that the switch has happened on return. A failed ASSERT
  // here leaves only this helper, not the calling test.
  void load(const char* name) {
    ASSERT_TRUE(engine->requestLoad(name));
    frames(1, kFixedStep);
    ASSERT_EQ(scene().name(), name);
  }
  // Needs a scene that holds a crate, since the search result is dereferenced unchecked.
  float crateHeight() { return scene().findByName("crate")->position().y; }
};

TEST_F(EngineSystems, TheLayerTableIsTheScenesOwn) {
  addScene("Apart", [](Scene& s) { buildCrateOverGround(s, true); });
  addScene("Together", [](Scene& s) { buildCrateOverGround(s, false); });
  start();
  frames(60, kFixedStep);
  EXPECT_FALSE(physics().layersCollide(kCrateLayer, kGroundLayer));
  EXPECT_LT(crateHeight(), -1.0f) << "the crate falls through the ground it is kept apart from";

  load("Together");
  EXPECT_TRUE(physics().layersCollide(kCrateLayer, kGroundLayer))
      << "left over from the last scene";
  frames(60, kFixedStep);
  EXPECT_GT(crateHeight(), 0.0f) << "the crate rests on the ground";

  load("Apart");
  EXPECT_FALSE(physics().layersCollide(kCrateLayer, kGroundLayer))
      << "what a scene sets while it is built holds";
}

TEST_F(EngineSystems, TheNavigationMeshIsTheScenesOwnAndItsCacheTheRuns) {
  // The process id in the folder name keeps test runs at the same time from sharing a cache file.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("bd_systems_" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  addScene("Floor", nav_test::buildFloor);
  addScene("Empty", [](Scene&) {});
  start();
  nav().setCachePath(folder / "mesh.cache");
  ASSERT_TRUE(nav().ensureMesh());
  EXPECT_FALSE(nav().builtFromCache());

  load("Empty");
  EXPECT_FALSE(nav().hasMesh()) << "the last scene's mesh is gone with it";
  // An empty scene has nothing to build a mesh from, so ensureMesh reports failure instead of
  // handing back the old mesh.
  EXPECT_FALSE(nav().ensureMesh());

  load("Floor");
  ASSERT_TRUE(nav().ensureMesh());
  EXPECT_TRUE(nav().builtFromCache()) << "the cache path stays for the whole run";
  // The engine is shut down before the folder holding its cache file is removed.
  engine.reset();
  std::filesystem::remove_all(folder);
}

TEST_F(EngineSystems, ASurvivingAgentWalksOnTheNextScenesMeshAndEndsWithTheEngine) {
  addScene("Start", [](Scene& s) {
    nav_test::buildFloor(s);
    GameObject& walker = s.create("walker");
    walker.setPosition(nav_test::kStart);
    walker.add<nav::NavAgent>();
    // Marks the walker to outlive the scene switch, whereas the floor is rebuilt by the next
    // scene.
    s.keepAcrossLoads(walker);
  });
  addScene("Next", nav_test::buildFloor);
  start();
  frames(1);
  EXPECT_EQ(nav().crowdSize(), 1);
  load("Next");
  frames(1);
  // One agent again: 0 would mean it was lost in the switch, 2 that it was entered into the new
  // crowd without leaving the old one.
  EXPECT_EQ(nav().crowdSize(), 1);
  EXPECT_TRUE(nav().hasMesh());
  nav::NavAgent* walker = scene().findByName("walker")->get<nav::NavAgent>();
  walker->SetDestination(nav_test::kGoal);
  // Thirty frames are half a second, in which the agent must gain more than half a unit in z.
  frames(30);
  EXPECT_GT(walker->gameObject().position().z, nav_test::kStart.z + 0.5f) << "it walks";
  engine.reset();  // the crowd lets go of it before either goes
}

}  // namespace
}  // namespace bd::core_test
