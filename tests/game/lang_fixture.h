#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "../engine/prefs/prefs_test_support.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/runtime/engine.h"
#include "game/front_end/game_multi_lang.h"
#include "game/game_types.h"

namespace bd::testing {

// An engine over a memory store and an assets folder of the test's own, playing a scene built by
// the test at index 0 ("Test") and empty scenes under the game's names after it. The shared
// language table starts absent, as at the start of a run.
class LangFixture : public ::testing::Test {
 protected:
  LangFixture() {
    game::describeAllTypes(types);
    game::GameMultiLang::Fields.reset();
    std::filesystem::create_directory(assets / "Languages");
  }

  void writeLanguage(const std::string& name, const std::string& text) {
    prefs::testing::writeBytes(assets / ("Languages/" + name + ".txt"), text);
  }

  void play(SceneList::Builder build, const std::string& settingsText = "") {
    SceneList list;
    list.add("Test", std::move(build));
    for (const char* name : {"MainMenu", "SelectionMenu", "SampleScene"}) {
      list.add(name, [](Scene&) {});
    }
    EngineOptions options;
    options.assets = assets.path();
    engine = std::make_unique<Engine>(store, types, std::move(list), options,
                                      Settings::fromText(settingsText));
    engine->start();
  }
  void frames(int count) {
    for (int i = 0; i < count; ++i) {
      engine->runFrame(1.0f / 60.0f);
    }
  }
  // Asks for the scene at index 0 again and lets the frame run that loads it.
  void reloadFirstScene() {
    engine->requestLoad(0);
    frames(1);
  }
  Scene& scene() { return engine->scene(); }
  // A field by its registered name, as scripts read it.
  std::string field(Component& component, std::string_view name) const {
    const FieldInfo* info = types.of(component)->field(name);
    return info != nullptr ? toText(info->get(component)) : "<no field " + std::string(name) + ">";
  }

  prefs::testing::TempFolder assets;
  prefs::MemoryPrefStore store;
  TypeRegistry types;
  std::unique_ptr<Engine> engine;
};

}  // namespace bd::testing
