#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/prefs/memory_pref_store.h"
#include "engine/runtime/engine.h"
#include "game/game_types.h"
#include "scenes/scene_list.h"

namespace bd::testing {

// An engine over a memory store with every game type described and the game's pictures and
// sounds, playing scenes built by the test. The scene at index 0 is "Test"; the game's own scene
// names follow, empty.
class GameFixture : public ::testing::Test {
 protected:
  GameFixture() { game::describeAllTypes(types); }

  // `withGameScenes` false leaves the game's scenes out, so a load asked for stays undone.
  void play(SceneList::Builder build, bool withGameScenes = true) {
    SceneList list;
    list.add("Test", std::move(build));
    for (const char* name : {"MainMenu", "SelectionMenu", "SampleScene"}) {
      if (withGameScenes) {
        list.add(name, [](Scene&) {});
      }
    }
    engine = std::make_unique<Engine>(store, types, std::move(list));
    scenes::addGameAssets(*engine);
    engine->start();
  }
  void frames(int count, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < count; ++i) {
      engine->runFrame(dt);
    }
  }
  Scene& scene() { return engine->scene(); }

  prefs::MemoryPrefStore store;
  TypeRegistry types;
  std::unique_ptr<Engine> engine;
};

}  // namespace bd::testing
