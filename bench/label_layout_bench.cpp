// Laying out the text of one label for a frame of the interface, without a graphics context: a
// label of a line, and one holding a whole 20 MB language entry, of which only what a label lays
// out is laid out.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/prefs/memory_pref_store.h"
#include "engine/render/font_finder.h"
#include "engine/render/font_set.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/sprite_recipes.h"
#include "engine/render/ui_widget_painter.h"
#include "engine/runtime/engine.h"
#include "engine/ui/widgets.h"

namespace {

std::string wordsOf(size_t length) {
  const std::string words = "the quick brown fox jumps over the lazy dog ";
  std::string text;
  text.reserve(length + words.size());
  while (text.size() < length) {
    text += words;
  }
  text.resize(length);
  return text;
}

void paintLabel(benchmark::State& state, size_t length) {
  std::string error;
  const std::unique_ptr<bd::render::FontSet> fonts =
      bd::render::FontSet::load(bd::render::findFont(""), error);
  if (!fonts) {
    state.SkipWithError(("no font: " + error).c_str());
    return;
  }
  bd::prefs::MemoryPrefStore store;
  bd::TypeRegistry types;
  bd::SceneList scenes;
  scenes.add("Bench", [](bd::Scene&) {});
  bd::Engine engine(store, types, std::move(scenes));
  engine.start();
  bd::GameObject& canvas = engine.scene().create("Canvas");
  canvas.add<bd::ui::Canvas>();
  auto& label = engine.scene().create("Label", &canvas).add<bd::ui::TextLabel>();
  label.text = wordsOf(length);
  const bd::render::SpriteRecipes recipes;
  const bd::render::SpriteAtlas atlas = bd::render::SpriteAtlas::build(recipes);
  for (auto _ : state) {
    bd::render::UiQuads quads;
    bd::render::UiWidgetPainter painter(atlas, fonts.get(), quads, 1280, 720);
    painter.draw(label);
    benchmark::DoNotOptimize(quads.vertices().data());
  }
}

BENCHMARK_CAPTURE(paintLabel, a_line, 40)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(paintLabel, a_20_MB_entry, 20u << 20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
