// Frame time of a 500 x 500 m city of 2,000 blocks seen from a street, in a real window at
// 1280x720: the scene drawn through its one camera and the buffer swap. Run under a display:
//   xvfb-run -a -s "-screen 0 1280x720x24" build/bench/city_view_bench
// (Mesa's llvmpipe there is a software renderer: no GPU).
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <memory>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/visible_set.h"
#include "engine/render/window.h"
#include "engine/runtime/engine.h"
#include "synthetic_city.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr bd::bench::CityFigures kCity{.size = 500.0f, .blockSize = 7.0f, .heightSteps = 9};
// Where the eye of a third-person camera sits: on a street, a little above a walker's head.
constexpr float kEyeHeight = 3.0f;
constexpr float kEyeDownTilt = 8.0f;  // degrees
constexpr float kEyeBack = 100.0f;    // metres south of the centre, looking north

void addShape(bd::GameObject& object, bd::Vec3 size, bd::Vec3 colour, const char* material) {
  auto& mesh = object.add<bd::render::MeshRenderer>();
  mesh.size = size;
  mesh.material = {material, colour};
}

void buildCity(bd::Scene& scene) {
  bd::bench::addCity(scene, kCity, [](bd::GameObject& object, const bd::bench::Box& box, int i) {
    if (i < 0) {
      addShape(object, box.size, bd::Vec3(0.3f), "asphalt");
    } else {
      addShape(object, box.size, bd::Vec3(0.7f), i % 2 == 0 ? "windows" : "brick");
    }
  });
  bd::GameObject& sun = scene.create("sun");
  sun.setEulerAngles({50.0f, -30.0f, 0.0f});
  sun.add<bd::render::DirectionalLight>();
  auto& air = scene.create("air").add<bd::render::Environment>();
  bd::GameObject& eye = scene.create("camera");
  eye.setPosition({kCity.streetLine(kCity.blocksPerSide / 2), kEyeHeight, -kEyeBack});
  eye.setEulerAngles({kEyeDownTilt, 0.0f, 0.0f});
  auto& camera = eye.add<bd::render::Camera>();
  camera.background = air.fogColour;  // the far city fades into the sky
}

// The renderer's own work on the processor, without GL: gathering the shapes of the scene, and
// picking those one camera sees.
void BM_CityGatherShapes(benchmark::State& state) {
  bd::bench::BenchEngine city(buildCity);
  bd::Engine& engine = *city.engine;
  bd::render::DrawList list;
  for (auto _ : state) {
    list.collect(engine.scene());
    benchmark::DoNotOptimize(list.batch(0).data());
  }
}
BENCHMARK(BM_CityGatherShapes)->Unit(benchmark::kMicrosecond);

void BM_CityCullShapes(benchmark::State& state) {
  bd::bench::BenchEngine city(buildCity);
  bd::Engine& engine = *city.engine;
  bd::render::DrawList list;
  list.collect(engine.scene());
  const bd::render::Camera& camera = *engine.scene().findAll<bd::render::Camera>().front();
  bd::render::VisibleSet visible;
  for (auto _ : state) {
    visible.select(list, camera.viewVolume(kWidth, kHeight));
    benchmark::DoNotOptimize(visible.drawn());
  }
  state.counters["drawn"] = static_cast<double>(visible.drawn());
}
BENCHMARK(BM_CityCullShapes)->Unit(benchmark::kMicrosecond);

// The three ways a frame can go: every shape sent, only those in the frustum, and only those in
// the frustum short of the fog's end.
enum class Cut { None, Frustum, FogEnd };

void runCityFrames(benchmark::State& state, Cut cut) {
  bd::render::WindowOptions windowOptions;
  windowOptions.width = kWidth;
  windowOptions.height = kHeight;
  windowOptions.vsync = false;  // measure the work, not the display's pace
  std::string error;
  std::unique_ptr<bd::render::Window> window = bd::render::Window::open(windowOptions, error);
  std::unique_ptr<bd::render::Renderer> renderer;
  if (window) {
    renderer = bd::render::Renderer::create(error);
  }
  if (!renderer) {
    state.SkipWithError(("no window: " + error).c_str());
    return;
  }
  bd::bench::BenchEngine city(buildCity);
  bd::Engine& engine = *city.engine;
  renderer->setCullsShapes(cut != Cut::None);
  if (cut == Cut::FogEnd) {
    bd::Scene& scene = engine.scene();
    scene.findAll<bd::render::Camera>().front()->cullDistance =
        scene.findAll<bd::render::Environment>().front()->fogEnd;
  }
  auto frame = [&] {
    engine.runFrame(1.0f / 60.0f);
    renderer->renderScene(engine.scene(), window->width(), window->height());
    window->swap();
  };
  for (int i = 0; i < 30; ++i) {
    frame();  // warm up: textures, buffers grown to size
  }
  for (auto _ : state) {
    frame();
  }
  glFinish();
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  const bd::render::Renderer::FrameStats& stats = renderer->lastFrame();
  state.counters["drawn"] = static_cast<double>(stats.instancesDrawn);
  state.counters["culled"] = static_cast<double>(stats.instancesCulled);
}

void BM_CityStreetFrameUnculled(benchmark::State& state) {
  runCityFrames(state, Cut::None);
}
void BM_CityStreetFrame(benchmark::State& state) {
  runCityFrames(state, Cut::Frustum);
}
void BM_CityStreetFrameCutAtFogEnd(benchmark::State& state) {
  runCityFrames(state, Cut::FogEnd);
}
BENCHMARK(BM_CityStreetFrameUnculled)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_CityStreetFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_CityStreetFrameCutAtFogEnd)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
