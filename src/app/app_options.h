#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace bd::app {

// The sides a screen may have, from the command line or the settings.
inline constexpr int kSmallestScreenSide = 64;
inline constexpr int kLargestScreenSide = 16384;
inline constexpr int kDefaultScreenWidth = 1280;
inline constexpr int kDefaultScreenHeight = 720;

// The exit status of a run stopped by a command line it cannot use.
inline constexpr int kBadCommandLine = 2;
// The exit status of a run stopped because the game's own data files cannot be used.
inline constexpr int kBrokenAssets = 3;

// What the command line asks of a run.
struct AppOptions {
  bool headless = false;
  std::optional<std::filesystem::path> script;
  std::optional<std::filesystem::path> prefs;
  std::optional<std::filesystem::path> settings;
  std::optional<std::filesystem::path> assets;
  uint64_t seed = 1;
  double dt = 1.0 / 60.0;
  std::optional<int> width;
  std::optional<int> height;
  std::optional<std::string> today;  // YYYY-MM-DD
  std::string logLevel = "warn";
  bool fullscreen = false;
  bool showFps = false;
};

// Parses the command line. Returns the exit status to stop with when the run should not go on
// (help printed: 0; a bad option: 2).
std::optional<int> parseOptions(int argc, char** argv, AppOptions& options);

// True for a real calendar date written YYYY-MM-DD.
bool isCalendarDate(const std::string& text);

// Why `text` is not a frame time for --dt, or empty when it is one.
std::string frameTimeProblem(const std::string& text);
// Why `text` is not a seed for --seed, or empty when it is one.
std::string seedProblem(const std::string& text);
// Why `path` cannot be the saved game of --prefs, or empty when it can: an empty path, a folder,
// a device or pipe, or a file that is not an SQLite database.
std::string prefsPathProblem(const std::string& path);

}  // namespace bd::app
