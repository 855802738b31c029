#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace bd::app {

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

}  // namespace bd::app
