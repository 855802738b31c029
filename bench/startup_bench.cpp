// Start-up of the game: from process start to the end of the main menu's first frame, headless
// on a fresh saved game and on a filled one, and in a window, where the run ends once the first
// picture is shown. The window's case needs a display, e.g.
//   xvfb-run -a -s "-screen 0 1280x720x24" build/bench/startup_bench
// and is skipped without one.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <spdlog/spdlog.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/sqlite_pref_store.h"
#include "engine/render/sprite_atlas.h"
#include "engine/runtime/engine.h"
#include "engine/settings/settings.h"
#include "game/game_types.h"
#include "scenes/scene_list.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The folder is named after the process id, so two benchmark processes running at once keep apart.
// It lasts as long as the object: the destructor deletes it with everything the runs left inside.
struct Workspace {
  Workspace()
      : folder(fs::temp_directory_path() / ("blockdrive-bench-" + std::to_string(getpid()))) {
    fs::create_directories(folder);
    std::ofstream(script()) << "# nothing: the run ends after the first frame\n";
  }
  ~Workspace() { fs::remove_all(folder); }
  fs::path script() const { return folder / "empty.txt"; }
  fs::path prefs() const { return folder / "prefs.sqlite3"; }
  void clearPrefs() const {
    // SQLite can leave a write-ahead log and its shared-memory index beside the database, so all
    // three go together. Removing a file that does not exist is no error, which lets this run on
    // an empty folder.
    for (const char* suffix : {"", "-wal", "-shm"}) {
      fs::remove(folder / ("prefs.sqlite3" + std::string(suffix)));
    }
  }
  // Every key of a saved game, and a few hundred more as a long-played store might hold.
  void fillPrefs() const {
    clearPrefs();
    auto store = bd::prefs::SqlitePrefStore::open(prefs());
    for (const char* key : {"prefMoney",     "FirstTimeGame",  "Continue",      "PersonSelect",
                            "CarSelect",     "defaultChar",    "defaultCar",    "Jacket",
                            "Hoodie",        "FeJacket",       "BusinessWoman", "FePolice",
                            "FeCo",          "America",        "Van",           "Fe",
                            "Mustang",       "Ambulance",      "CarCont",       "Plane",
                            "PlayGameCount", "_language_index"}) {
      store->setInt(key, 1);
    }
    store->setString("Des", "End");
    store->setString("PlayDateOld", "12/23/2026 00:00:00");
    store->setString("_language", "en");
    for (int i = 0; i < 500; ++i) {
      store->setInt("extra" + std::to_string(i), i);
    }
  }
  fs::path folder;
};

enum class Shown { Headless, InAWindow };

// How a run went: its exit status and, in a window, how long after its start the game said its
// first picture was shown.
struct Run {
  int status = -1;
  std::optional<double> firstPictureMs;
};

// Reads the game's log until it ends, noting when the first picture is reported.
std::optional<double> firstPictureFrom(int log, std::chrono::steady_clock::time_point started) {
  std::optional<double> seen;
  std::string text;
  char chunk[4096];
  for (ssize_t got = 0; (got = read(log, chunk, sizeof chunk)) > 0;) {
    if (seen.has_value()) {
      continue;
    }
    text.append(chunk, static_cast<size_t>(got));
    if (text.find("start-up: first picture") != std::string::npos) {
      seen = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
                 .count();
    }
  }
  return seen;
}

Run runGame(const Workspace& space, Shown shown = Shown::Headless) {
  // The offline settings keep every web request on this machine while measuring.
  std::vector<std::string> words = {BLOCKDRIVE_BINARY,
                                    "--script",
                                    space.script().string(),
                                    "--prefs",
                                    space.prefs().string(),
                                    "--settings",
                                    BLOCKDRIVE_SOURCE_DIR "/tests/scenarios/offline.toml"};
  if (shown == Shown::Headless) {
    words.insert(words.begin() + 1, "--headless");
  } else {
    // The start-up's steps are on the debug log; the first picture's is read as it comes.
    words.insert(words.end(), {"--log-level", "debug"});
  }
  std::vector<char*> argv;
  for (std::string& w : words) {
    argv.push_back(w.data());
  }
  argv.push_back(nullptr);
  int log[2] = {-1, -1};
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  if (shown == Shown::InAWindow && pipe(log) == 0) {
    posix_spawn_file_actions_adddup2(&quiet, log[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&quiet, log[0]);
  }
  Run run;
  pid_t child = 0;
  const auto started = std::chrono::steady_clock::now();
  const bool spawned = posix_spawn(&child, argv[0], &quiet, nullptr, argv.data(), environ) == 0;
  if (log[1] >= 0) {
    close(log[1]);
    if (spawned) {
      run.firstPictureMs = firstPictureFrom(log[0], started);
    }
    close(log[0]);
  }
  if (spawned) {
    waitpid(child, &run.status, 0);
  }
  posix_spawn_file_actions_destroy(&quiet);
  return run;
}

void BM_ProcessStartFreshStore(benchmark::State& state) {
  Workspace space;
  for (auto _ : state) {
    state.PauseTiming();
    space.clearPrefs();
    state.ResumeTiming();
    if (runGame(space).status != 0) {
      state.SkipWithError("the game did not run");
    }
  }
}
BENCHMARK(BM_ProcessStartFreshStore)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ProcessStartFilledStore(benchmark::State& state) {
  Workspace space;
  space.fillPrefs();
  for (auto _ : state) {
    if (runGame(space).status != 0) {
      state.SkipWithError("the game did not run");
    }
  }
}
BENCHMARK(BM_ProcessStartFilledStore)->Unit(benchmark::kMillisecond)->UseRealTime();

// From process start to the first picture of the main menu in a window, on a filled saved game:
// the window, the renderer, the interface and the first frame, then the process ends. The time
// is the whole run's; first_picture_ms is the mean time from the start to the game's report of
// its first picture, without the ending.
void BM_WindowFirstPicture(benchmark::State& state) {
  if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
    state.SkipWithError("no display: run under xvfb-run");
    return;
  }
  Workspace space;
  space.fillPrefs();
  double firstPictures = 0.0;
  for (auto _ : state) {
    const Run run = runGame(space, Shown::InAWindow);
    if (run.status != 0 || !run.firstPictureMs.has_value()) {
      state.SkipWithError("the game did not show its first picture in a window");
      return;
    }
    firstPictures += *run.firstPictureMs;
  }
  state.counters["first_picture_ms"] =
      benchmark::Counter(firstPictures / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_WindowFirstPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same path inside one process: open the store, make the engine with the game's assets, load
// the main menu, run its first frame.
void BM_MainMenuFirstFrameInProcess(benchmark::State& state) {
  Workspace space;
  space.fillPrefs();
  bd::TypeRegistry types;
  bd::game::describeAllTypes(types);
  bd::EngineOptions options;
  options.assets = BLOCKDRIVE_ASSETS_DIR;
  // As the game runs: its log level, and the offline settings that keep web requests here.
  spdlog::set_level(spdlog::level::warn);
  std::string error;
  const std::optional<bd::Settings> settings =
      bd::Settings::loadNamed(options.assets / "settings.toml",
                              BLOCKDRIVE_SOURCE_DIR "/tests/scenarios/offline.toml", error);
  if (!settings.has_value()) {
    state.SkipWithError(("the offline settings: " + error).c_str());
    return;
  }
  for (auto _ : state) {
    auto store = bd::prefs::SqlitePrefStore::open(space.prefs());
    bd::Engine engine(*store, types, bd::scenes::gameScenes(), options, *settings);
    bd::scenes::addGameAssets(engine);
    engine.start();
    engine.runFrame(1.0f / 60.0f);
    benchmark::DoNotOptimize(engine.scene().roots().size());
  }
}
BENCHMARK(BM_MainMenuFirstFrameInProcess)->Unit(benchmark::kMillisecond);

// The interface's pictures: every sprite of the game painted, as a built atlas has them, and the
// atlas only laid out, as the window starts with it.
void BM_PaintEverySprite(benchmark::State& state) {
  bd::prefs::MemoryPrefStore store;
  bd::TypeRegistry types;
  bd::Engine engine(store, types, bd::scenes::gameScenes());
  bd::scenes::addGameAssets(engine);
  for (auto _ : state) {
    const bd::render::SpriteAtlas atlas = bd::render::SpriteAtlas::build(engine.sprites());
    benchmark::DoNotOptimize(atlas.pixels().data());
  }
}
BENCHMARK(BM_PaintEverySprite)->Unit(benchmark::kMillisecond);

void BM_LayOutTheSprites(benchmark::State& state) {
  bd::prefs::MemoryPrefStore store;
  bd::TypeRegistry types;
  bd::Engine engine(store, types, bd::scenes::gameScenes());
  bd::scenes::addGameAssets(engine);
  for (auto _ : state) {
    const bd::render::SpriteAtlas atlas = bd::render::SpriteAtlas::layOut(engine.sprites());
    benchmark::DoNotOptimize(atlas.pixels().data());
  }
}
BENCHMARK(BM_LayOutTheSprites)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
