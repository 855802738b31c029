// Frame time of the menus and the city in a real window at 1280x720: a frame of the game, the
// scene drawn through its cameras, the interface over it, and the buffer swap. Run under a display,
// e.g.
//   xvfb-run -a -s "-screen 0 1280x720x24" build/bench/frame_time_bench
// (Mesa's llvmpipe there is a software renderer: no GPU).
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <memory>
#include <string>

#include "engine/prefs/memory_pref_store.h"
#include "engine/render/font_finder.h"
#include "engine/render/renderer.h"
#include "engine/render/ui_renderer.h"
#include "engine/render/window.h"
#include "engine/runtime/engine.h"
#include "game/game_types.h"
#include "scenes/scene_list.h"
#include "window_stage.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

using Stage = bd::bench::WindowStage;

void runMenuFrames(benchmark::State& state, const char* sceneName) {
  Stage stage(kWidth, kHeight);
  if (!stage.renderer) {
    state.SkipWithError(("no window: " + stage.error).c_str());
    return;
  }
  bd::prefs::MemoryPrefStore store;
  bd::TypeRegistry types;
  bd::game::describeAllTypes(types);
  bd::EngineOptions options;
  options.screenWidth = stage.window->width();
  options.screenHeight = stage.window->height();
  options.assets = BLOCKDRIVE_ASSETS_DIR;
  bd::Engine engine(store, types, bd::scenes::gameScenes(), options);
  bd::scenes::addGameAssets(engine);
  if (!stage.showInterfaceOf(engine)) {
    state.SkipWithError(("no interface: " + stage.error).c_str());
    return;
  }
  engine.start();
  engine.requestLoad(sceneName);
  engine.loadRequestedNow();
  auto frame = [&] {
    engine.runFrame(1.0f / 60.0f);
    stage.renderer->renderScene(engine.scene(), stage.window->width(), stage.window->height());
    stage.interface->draw(engine.scene(), engine.ui(), stage.window->width(),
                          stage.window->height());
    stage.window->swap();
  };
  for (int i = 0; i < 30; ++i) {
    frame();  // warm up: textures, atlases, first draws
  }
  for (auto _ : state) {
    frame();
  }
  glFinish();
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_MainMenuFrame(benchmark::State& state) {
  runMenuFrames(state, "MainMenu");
}
void BM_SelectionMenuFrame(benchmark::State& state) {
  runMenuFrames(state, "SelectionMenu");
}
// The city on foot at its start: the street, the square and the crowd in view.
void BM_CityFrame(benchmark::State& state) {
  runMenuFrames(state, "SampleScene");
}

BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_SelectionMenuFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_CityFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
