/*
 * Makes a scene's navigation mesh by playing its first frame and saving the result, and tells an
 * engine which mesh files to use. Baking runs in a strict order: the cast is loaded, the engine
 * started, the scene loaded, one frame run, and only then is the mesh asked for.
 */
#include "app/navmesh_bake.h"

#include <stdexcept>
#include <system_error>

#include "engine/nav/nav_world.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/runtime/engine.h"
#include "game/game_types.h"
#include "scenes/cast.h"
#include "scenes/scene_list.h"

namespace bd::app {

std::filesystem::path shippedNavMeshFolder() {
  return std::filesystem::path(BLOCKDRIVE_BAKED_ASSETS_DIR) / "navmesh";
}

void useNavMeshFiles(Engine& engine, const std::filesystem::path& cacheFile) {
  nav::NavWorld& nav = engine.system<nav::NavWorld>();
  nav.setShippedFolder(shippedNavMeshFolder());
  nav.setCachePath(cacheFile);
}

bool bakeNavMesh(const std::filesystem::path& assets, const std::string& scene,
                 const std::filesystem::path& out, std::string& why) {
  try {
    scenes::loadCast(assets);
  } catch (const std::runtime_error& error) {
    why = error.what();
    return false;
  }
  // A fresh saved game: what a first start sees.
  prefs::MemoryPrefStore store;
  // The store and the types are declared before the engine, so they are destroyed after it.
  TypeRegistry types;
  game::describeAllTypes(types);
  EngineOptions options;
  options.assets = assets;
  Engine engine(store, types, scenes::gameScenes(), options);
  scenes::addGameAssets(engine);
  engine.start();
  if (!engine.requestLoad(scene)) {
    why = "there is no scene '" + scene + "'";
    return false;
  }
  engine.loadRequestedNow();
  // The game builds the mesh in the scene's first frame, after every component has started.
  engine.runFrame(1.0f / 60.0f);
  nav::NavWorld& nav = engine.system<nav::NavWorld>();
  if (!nav.ensureMesh()) {
    why = "scene '" + scene + "' has nothing to walk on";
    return false;
  }
  // A folder that cannot be made is not reported here; the result and the reason come from
  // saveMesh.
  std::error_code error;
  std::filesystem::create_directories(out.parent_path(), error);
  return nav.saveMesh(out, why);
}

}  // namespace bd::app
