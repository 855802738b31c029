// The city as the player sees it in a 1280x720 window, walking, driving and flying the plane: the
// game's frame, the scene through every camera (the mini-map too), the interface over it and the
// buffer swap, timed frame to frame. Each case plays a script to its start unmeasured, then a
// script whose frames are measured; it reports the median and the slowest tenth of the frames,
// the median processor time of a frame (all of the process's threads, Mesa's too: the figure to
// trust on a busy machine, where the wall clock also counts the wait for a core), and the
// triangles and draw calls of the renderer per frame. Each case runs with the renderer picking
// levels of detail (detail:1) and with every shape at its finest (detail:0), for comparing.
//
// The split (split:1) says where a frame's time goes: the game's frame, the scene, the interface
// and the swap, each waited for with glFinish, so that the drawing a part sends is counted in
// that part rather than in the swap that would otherwise wait for it (a software renderer draws
// on its own threads once the frame is sent). The scene is also given apart for the frames on
// which the mini-map draws afresh and those on which it shows its kept picture, where there is
// one. The waits change how the parts overlap, so the split's frame time is near, not equal to,
// the plain one's. bench/city-two-cores.sh runs it as the figures are quoted: two cores, under
// Xvfb with Mesa's software renderer (no GPU).
//
// Each case also runs at a render scale (scale: a hundredth of the screen's pixels across, 0 for
// the automatic scale the game picks on a large screen, judged on the frames of the setup too,
// so that it has settled when the measured part starts; the median scale of the measured frames
// is reported). --size=WxH (before the benchmark's own options) sets the window, 1280x720 by
// default; bench/city-two-cores.sh makes the Xvfb screen to fit.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <spdlog/spdlog.h>

#include "app/scene_scale.h"
#include "engine/automation/script_driver.h"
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

// The window's size, from --size.
int windowWidth = 1280;
int windowHeight = 720;
constexpr float kFrame = 1.0f / 60.0f;

// Up the street from the start and round to the right through the square and its crowd.
constexpr const char* kWalkSetup = R"(scene SampleScene
frames 10
click DisableObject.butof
wait 1
)";
constexpr const char* kWalk = R"(axis Vertical 1
axis "Mouse X" 1
wait 8
)";

// The chase view down the south ring road, gas held, once the car is under way.
constexpr const char* kDriveSetup = R"(set pref.int CarSelect 3
set pref.int CarCont 1
scene SampleScene
frames 10
click DisableObject.butof
place tag:Player at Getincar.charaSpawn
frames 3
press Getincar.EnterCar
frames 2
place Getincar.cars[3] at 60,0.5,17
rotate Getincar.cars[3] to 0,90,0
wait 1
press CarCont.GasPressed
wait 1
)";
constexpr const char* kDrive = R"(wait 6
)";

// The plane off the runway, climbing over the city and round its first corner.
constexpr const char* kFlySetup = R"(set pref.int prefMoney 30000
scene SampleScene
frames 10
click DisableObject.butof
place tag:Player at name:PlaneMissionPad
frames 5
click PlaneMission.BuyPlaneMission
frames 2
click PlaneMission.EnterMissionButton
press UcakCont.PlaneGasForwardPressed
wait 2
)";
constexpr const char* kFly = R"(frames 345
press UcakCont.PlaneRightPressed
frames 135
release UcakCont.PlaneRightReleased
frames 60
)";

using Stage = bd::bench::WindowStage;

double processorMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

// The time below which the given share of the times came, e.g. 0.5 for the median.
double share(std::vector<double> times, double fraction) {
  std::sort(times.begin(), times.end());
  const auto at = static_cast<size_t>(fraction * static_cast<double>(times.size() - 1));
  return times[at];
}

// Where one frame's time went, in milliseconds.
struct FrameSplit {
  double game = 0;
  double scene = 0;
  double interface = 0;
  double swap = 0;
  bool mapDrawn = false;  // every camera drew afresh, none showed a kept picture
};

// What the measured frames took and sent.
struct Measures {
  std::vector<double> frameMs;
  std::vector<double> processorMs;
  std::vector<FrameSplit> splits;
  std::vector<double> scales;
  double triangles = 0;
  double drawCalls = 0;
  double uiPixels = 0;  // the interface's triangles' area
  double uiDraws = 0;

  void add(double ms, double processor, const bd::render::Renderer::FrameStats& stats,
           const FrameSplit& split) {
    frameMs.push_back(ms);
    processorMs.push_back(processor);
    splits.push_back(split);
    triangles += static_cast<double>(stats.triangles);
    drawCalls += stats.drawCalls;
  }
};

// Each camera that draws afresh draws or culls every shape, so the two add up to the shapes
// times the cameras that drew.
bool everyCameraDrew(const bd::render::Renderer::FrameStats& stats) {
  const size_t looked = stats.instancesDrawn + stats.instancesCulled + stats.instancesPictured;
  return stats.instances > 0 && looked == stats.instances * static_cast<size_t>(stats.cameras);
}

// Times the parts of a frame; with `waits`, each part's drawing is waited for before its time
// is taken.
class SplitClock {
 public:
  using Clock = std::chrono::steady_clock;
  explicit SplitClock(bool waits) : waits_(waits) {}

  void start() { last_ = Clock::now(); }
  // The time since the last lap (or start) after the drawing sent in it is done, if waiting.
  double lap() {
    if (waits_) {
      glFinish();
    }
    const Clock::time_point now = Clock::now();
    const double ms = std::chrono::duration<double, std::milli>(now - last_).count();
    last_ = now;
    return ms;
  }

 private:
  bool waits_;
  Clock::time_point last_;
};

// Plays `setup`, then `measured` with every frame of it timed; false with `error` set when a
// script does not play.
bool playCity(Stage& stage, const char* setup, const char* measured, bool splits,
              bd::app::SceneScale& scale, Measures& measures, std::string& error) {
  bd::prefs::MemoryPrefStore store;
  bd::TypeRegistry types;
  bd::game::describeAllTypes(types);
  bd::EngineOptions options;
  options.screenWidth = windowWidth;
  options.screenHeight = windowHeight;
  options.assets = BLOCKDRIVE_ASSETS_DIR;
  bd::Engine engine(store, types, bd::scenes::gameScenes(), options);
  bd::scenes::addGameAssets(engine);
  if (!stage.showInterfaceOf(engine)) {
    error = "no interface: " + stage.error;
    return false;
  }
  using Clock = std::chrono::steady_clock;
  bool measuring = false;
  Clock::time_point last = Clock::now();
  double lastProcessor = processorMs();
  SplitClock parts(splits);
  bd::automation::DriverOptions driver;
  driver.frameTime = kFrame;
  driver.frame = [&] {
    FrameSplit split;
    parts.start();
    engine.runFrame(kFrame);
    split.game = parts.lap();
    stage.renderer->setScale(scale.next(windowWidth, windowHeight, windowWidth));
    stage.renderer->renderScene(engine.scene(), windowWidth, windowHeight);
    split.scene = parts.lap();
    stage.interface->draw(engine.scene(), engine.ui(), windowWidth, windowHeight);
    split.interface = parts.lap();
    if (measuring) {
      measures.uiPixels += stage.interface->lastFrame().pixels;
      measures.uiDraws += stage.interface->lastFrame().drawCalls;
    }
    stage.window->swap();
    split.swap = parts.lap();
    const Clock::time_point now = Clock::now();
    const double processor = processorMs();
    scale.frameTook(
        static_cast<float>(std::chrono::duration<double, std::milli>(now - last).count()));
    if (measuring) {
      measures.scales.push_back(stage.renderer->scale());
      const bd::render::Renderer::FrameStats& stats = stage.renderer->lastFrame();
      split.mapDrawn = everyCameraDrew(stats);
      measures.add(std::chrono::duration<double, std::milli>(now - last).count(),
                   processor - lastProcessor, stats, split);
    }
    last = now;
    lastProcessor = processor;
  };
  std::ostringstream out;
  const auto start = [&] {
    engine.start();
    driver.frame();
  };
  if (bd::automation::runScriptText(setup, engine, out, driver, start) !=
      bd::automation::kAllHeld) {
    error = "the setup did not play: " + out.str();
    return false;
  }
  measuring = true;
  const bool played = bd::automation::runScriptText(measured, engine, out, driver, [] {}) ==
                      bd::automation::kAllHeld;
  measuring = false;
  stage.interface.reset();  // it holds the engine's sprites
  if (!played || measures.frameMs.empty()) {
    error = "the measured part did not play: " + out.str();
    return false;
  }
  return true;
}

// The median of one part of the frames `chosen` picks; 0 when it picks none.
template <typename Part, typename Choice>
double medianOf(const std::vector<FrameSplit>& splits, Part part, Choice chosen) {
  std::vector<double> times;
  for (const FrameSplit& split : splits) {
    if (chosen(split)) {
      times.push_back(part(split));
    }
  }
  return times.empty() ? 0.0 : share(times, 0.5);
}

void countSplit(benchmark::State& state, const std::vector<FrameSplit>& splits) {
  const auto every = [](const FrameSplit&) { return true; };
  state.counters["game ms"] = medianOf(
      splits, [](const FrameSplit& s) { return s.game; }, every);
  const auto scene = [](const FrameSplit& s) { return s.scene; };
  state.counters["scene ms"] = medianOf(splits, scene, every);
  // Only where some frames show a kept picture: driving and flying have no mini-map.
  const auto drawn = [](const FrameSplit& s) { return s.mapDrawn; };
  const auto kept = [](const FrameSplit& s) { return !s.mapDrawn; };
  if (std::any_of(splits.begin(), splits.end(), kept)) {
    state.counters["scene+map ms"] = medianOf(splits, scene, drawn);
    state.counters["scene+kept ms"] = medianOf(splits, scene, kept);
  }
  state.counters["ui ms"] = medianOf(
      splits, [](const FrameSplit& s) { return s.interface; }, every);
  state.counters["swap ms"] = medianOf(
      splits, [](const FrameSplit& s) { return s.swap; }, every);
}

void runCity(benchmark::State& state, const char* setup, const char* measured) {
  spdlog::set_level(spdlog::level::warn);  // the ad network's chatter is not the figure
  Stage stage(windowWidth, windowHeight);
  if (!stage.renderer) {
    state.SkipWithError(("no window: " + stage.error).c_str());
    return;
  }
  stage.renderer->setPicksDetail(state.range(0) != 0);
  const bool splits = state.range(1) != 0;
  Measures measures;
  bd::app::RenderScaleSetting setting;
  setting.mode = state.range(2) == 0 ? bd::app::RenderScaleSetting::Mode::Automatic
                                     : bd::app::RenderScaleSetting::Mode::Fixed;
  setting.fixed = static_cast<float>(state.range(2)) / 100.0f;
  bd::app::SceneScale scale(setting, 60, false);
  for (auto _ : state) {
    std::string error;
    if (!playCity(stage, setup, measured, splits, scale, measures, error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    double total = 0;
    for (const double ms : measures.frameMs) {
      total += ms;
    }
    state.SetIterationTime(total / 1000.0);
  }
  const auto frames = static_cast<double>(measures.frameMs.size());
  state.counters["frames"] = frames;
  state.counters["tris/frame"] = measures.triangles / frames;
  state.counters["draws/frame"] = measures.drawCalls / frames;
  state.counters["ui kpx"] = measures.uiPixels / frames / 1000.0;
  state.counters["ui draws"] = measures.uiDraws / frames;
  state.counters["median ms"] = share(measures.frameMs, 0.5);
  state.counters["p90 ms"] = share(measures.frameMs, 0.9);
  state.counters["cpu ms"] = share(measures.processorMs, 0.5);
  state.counters["scale"] = share(measures.scales, 0.5);
  state.counters["width"] = windowWidth;
  if (splits) {
    countSplit(state, measures.splits);
  }
}

void BM_CityWindowWalking(benchmark::State& state) {
  runCity(state, kWalkSetup, kWalk);
}
void BM_CityWindowDriving(benchmark::State& state) {
  runCity(state, kDriveSetup, kDrive);
}
void BM_CityWindowFlying(benchmark::State& state) {
  runCity(state, kFlySetup, kFly);
}

// Each case with levels of detail and with every shape at its finest, and split into its parts;
// then at the automatic scale and at half the pixels across, that split too.
void cityCases(benchmark::internal::Benchmark* b) {
  b->ArgNames({"detail", "split", "scale"})
      ->Args({1, 0, 100})
      ->Args({0, 0, 100})
      ->Args({1, 1, 100})
      ->Args({1, 0, 0})
      ->Args({1, 0, 50})
      ->Args({1, 1, 50})
      ->Unit(benchmark::kMillisecond)
      ->UseManualTime()
      ->Iterations(1);
}

BENCHMARK(BM_CityWindowWalking)->Apply(cityCases);
BENCHMARK(BM_CityWindowDriving)->Apply(cityCases);
BENCHMARK(BM_CityWindowFlying)->Apply(cityCases);

// --size=WxH, taken out of the options before the benchmark library reads them.
bool takeSize(int& argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--size=", 7) != 0) {
      continue;
    }
    if (std::sscanf(argv[i] + 7, "%dx%d", &windowWidth, &windowHeight) != 2 || windowWidth < 64 ||
        windowHeight < 64) {
      std::fprintf(stderr, "--size takes WIDTHxHEIGHT, each 64 or more: %s\n", argv[i]);
      return false;
    }
    std::memmove(argv + i, argv + i + 1, sizeof(char*) * static_cast<size_t>(argc - i));
    --argc;
    --i;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (!takeSize(argc, argv)) {
    return 2;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
