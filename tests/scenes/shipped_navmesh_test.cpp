// The city's navigation mesh that this build made: a fresh install reads it at the city's first
// load, and a city whose layout differs from the one it was made for builds its own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../engine/prefs/prefs_test_support.h"
#include "app/navmesh_bake.h"
#include "engine/nav/nav_mesh_source.h"
#include "engine/nav/nav_world.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/runtime/engine.h"
#include "game/game_types.h"
#include "scenes/scene_list.h"

namespace bd::testing {
namespace {

namespace fs = std::filesystem;

// The game's city, with `change` made to it after it is built.
SceneList cityWith(const std::function<void(Scene&)>& change) {
  SceneList list;
  list.add("SampleScene", [change](Scene& scene) {
    scenes::buildCity(scene);
    change(scene);
  });
  return list;
}

// A new block in the middle of a street.
void oneMoreBlock(Scene& scene) {
  GameObject& block = scene.create("new block");
  block.setPosition({0.0f, 2.0f, 0.0f});
  block.add<nav::NavMeshSource>().size = {6.0f, 4.0f, 6.0f};
}

struct Case {
  const char* name;
  std::function<void(Scene&)> change;
  nav::NavWorld::MeshOrigin origin;
  bool line;
};

TEST(ShippedNavMesh, AFreshInstallReadsItAndAChangedCityBuildsItsOwn) {
  ASSERT_TRUE(fs::exists(app::shippedNavMeshFolder() / "SampleScene.navmesh"))
      << "the build makes it";
  const Case cases[] = {
      {"the city as built", [](Scene&) {}, nav::NavWorld::MeshOrigin::Shipped, false},
      {"one more block", oneMoreBlock, nav::NavWorld::MeshOrigin::Built, true},
  };
  const fs::path folder = fs::temp_directory_path() / ("bd_shipped_" + std::to_string(getpid()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    prefs::MemoryPrefStore store;
    TypeRegistry types;
    game::describeAllTypes(types);
    EngineOptions options;
    options.assets = BLOCKDRIVE_ASSETS_DIR;
    auto engine = std::make_unique<Engine>(store, types, cityWith(c.change), options);
    scenes::addGameAssets(*engine);
    app::useNavMeshFiles(*engine, folder / "navmesh.cache");
    prefs::testing::CapturedLog log;
    engine->start();
    engine->runFrame(1.0f / 60.0f);
    nav::NavWorld& nav = engine->system<nav::NavWorld>();
    ASSERT_TRUE(nav.hasMesh());
    EXPECT_EQ(nav.meshOrigin(), c.origin);
    const std::vector<std::string> lines = log.lines();
    EXPECT_EQ(std::any_of(lines.begin(), lines.end(),
                          [](const std::string& line) {
                            return line.find("shipped navigation mesh") != std::string::npos &&
                                   line.find("is not used") != std::string::npos;
                          }),
              c.line);
    EXPECT_EQ(fs::exists(folder / "navmesh.cache"), c.line) << "kept only when built";
  }
  fs::remove_all(folder);
}

}  // namespace
}  // namespace bd::testing
