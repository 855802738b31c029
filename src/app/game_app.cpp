#include "app/game_app.h"

#include <spdlog/spdlog.h>

#include <ctime>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/navmesh_bake.h"
#include "app/script_run.h"
#include "app/window_loop.h"
#include "engine/audio/audio_system.h"
#include "engine/automation/script_driver.h"
#include "engine/log/log.h"
#include "engine/prefs/default_prefs_path.h"
#include "engine/prefs/sqlite_pref_store.h"
#include "engine/runtime/engine.h"
#include "engine/settings/settings.h"
#include "game/game_types.h"
#include "scenes/cast.h"
#include "scenes/scene_list.h"

namespace bd::app {

namespace {

// Without --assets this is the folder fixed when the program was built.
std::filesystem::path assetsFolder(const AppOptions& options) {
  return options.assets.value_or(std::filesystem::path(BLOCKDRIVE_ASSETS_DIR));
}

// A settings file named on the command line must be usable; the player's own file may be
// missing, and one that cannot be used is passed over with a message.
std::optional<Settings> loadSettings(const AppOptions& options) {
  const std::filesystem::path shipped = assetsFolder(options) / "settings.toml";
  std::optional<Settings> settings;
  if (options.settings.has_value()) {
    std::string error;
    settings = Settings::loadNamed(shipped, *options.settings, error);
    if (!settings.has_value()) {
      std::cerr << "--settings: " << error << "\nRun with --help for more information.\n";
      return std::nullopt;
    }
  } else {
    settings = Settings::load(shipped, defaultSettingsPath());
  }
  // Both branches have filled `settings` by now, so it can be read without another test.
  for (const std::string& problem : settings->problems()) {
    spdlog::warn("{}", problem);
  }
  return settings;
}

std::string localDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // localtime_r fills the caller's own struct instead of a buffer shared by the whole process.
  localtime_r(&now, &local);
  // A date such as 2024-02-29 takes 10 characters and a closing zero, so 16 leave room to spare.
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

EngineOptions engineOptions(const AppOptions& options, const Settings& settings) {
  EngineOptions engine;
  engine.seed = options.seed;
  engine.today = options.today.value_or(localDate());
  engine.assets = assetsFolder(options);
  // parseOptions has already held --width and --height to these same limits; a size from the
  // settings gets them here.
  engine.screenWidth = options.width.value_or(static_cast<int>(settings.getIntBetween(
      "window.width", kSmallestScreenSide, kLargestScreenSide, kDefaultScreenWidth)));
  engine.screenHeight = options.height.value_or(static_cast<int>(settings.getIntBetween(
      "window.height", kSmallestScreenSide, kLargestScreenSide, kDefaultScreenHeight)));
  return engine;
}

// What a run of the game owns, kept together on the heap: in the browser the frames go on after
// runGame has returned to the page.
struct GameRun {
  explicit GameRun(Settings read) : settings(std::move(read)) {}
  Settings settings;
  DesktopSettings desktop;
  std::unique_ptr<prefs::SqlitePrefStore> store;
  TypeRegistry types;
  std::unique_ptr<Engine> engine;
};

int playHeadless(const AppOptions& options, Engine& engine) {
  engine.audio().start(audio::AudioMode::Silent);
  automation::DriverOptions driver;
  driver.frameTime = static_cast<float>(options.dt);
  // Reading *options.script relies on runGame having turned away a headless run without a script.
  return playScriptFile(*options.script, engine, driver);
}

}  // namespace

int runGame(const AppOptions& options) {
  log::start(options.logLevel);
  if (options.headless && !options.script.has_value()) {
    std::cerr << "--headless needs --script FILE: a headless run plays a script\n";
    return automation::kScriptFault;
  }
  std::optional<Settings> read = loadSettings(options);
  if (!read.has_value()) {
    return kBadCommandLine;
  }
  // No scene can be built without the tables of cars and characters: a broken install is said
  // at once rather than when the first scene is built.
  try {
    scenes::loadCast(assetsFolder(options));
  } catch (const std::runtime_error& error) {
    std::cerr << error.what() << "\n";
    return kBrokenAssets;
  }
  auto run = std::make_shared<GameRun>(std::move(*read));
  const Settings& settings = run->settings;
  const std::filesystem::path prefsFile = options.prefs.value_or(prefs::defaultPrefsPath());
  run->store = prefs::SqlitePrefStore::open(prefsFile);
  game::describeAllTypes(run->types);
  run->desktop = DesktopSettings::from(settings, run->types);
  run->engine = std::make_unique<Engine>(*run->store, run->types, scenes::gameScenes(),
                                         engineOptions(options, settings), settings);
  Engine& engine = *run->engine;
  scenes::addGameAssets(engine);
  // The navigation mesh shipped with the game serves while the city is the one it was made for;
  // one built for a changed city is kept next to the saved game.
  useNavMeshFiles(engine, prefsFile.parent_path() / "navmesh.cache");
  return options.headless ? playHeadless(options, engine)
                          : runInWindow(options, settings, run->desktop, engine, run);
}

}  // namespace bd::app
