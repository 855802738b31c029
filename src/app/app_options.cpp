/*
 * Turns the command line into an AppOptions, or into the exit status to stop with. CLI11 runs an
 * option's check on its raw text before converting it into the bound field, so a refused value
 * ends the parse with the check's message. The checks can be called without a command line, and
 * they answer with the reason for a refusal or, for dates, with false. An option left out keeps
 * its default, and an optional left empty tells the caller to take the value from elsewhere.
 */
#include "app/app_options.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <regex>
#include <system_error>

#include "engine/prefs/saved_game_check.h"

namespace bd::app {

namespace {

// The refusal message and the help for --dt spell these bounds out as text, so a change here must
// reach both.
constexpr double kShortestFrame = 1e-4;
constexpr double kLongestFrame = 1.0;

// A check that CLI11 runs on the option's text: empty when it holds, else why not.
CLI::Validator problemCheck(std::string (*problem)(const std::string&)) {
  return CLI::Validator([problem](std::string& text) { return problem(text); }, "");
}

}  // namespace

// The shape is matched first, so that each stoi gets digits only and cannot throw. The calendar
// then decides: 2023-02-29 has the right shape but is refused.
bool isCalendarDate(const std::string& text) {
  static const std::regex shape(R"(\d{4}-\d{2}-\d{2})");
  if (!std::regex_match(text, shape)) {
    return false;
  }
  const int year = std::stoi(text.substr(0, 4));
  const unsigned month = static_cast<unsigned>(std::stoi(text.substr(5, 2)));
  const unsigned day = static_cast<unsigned>(std::stoi(text.substr(8, 2)));
  return std::chrono::year_month_day(std::chrono::year(year), std::chrono::month(month),
                                     std::chrono::day(day))
      .ok();
}

std::string frameTimeProblem(const std::string& text) {
  const char* start = text.c_str();
  char* end = nullptr;
  // strtod stops at the first character it cannot use, so the text counts only when end reaches
  // its last byte: 0.5s stops at the s and is refused.
  const double seconds = std::strtod(start, &end);
  // A range check alone lets nan through: every comparison with it is false.
  if (text.empty() || end != start + text.size() || !std::isfinite(seconds) ||
      seconds < kShortestFrame || seconds > kLongestFrame) {
    return text + " is not a frame time: it takes seconds from 0.0001 to 1";
  }
  return {};
}

std::string seedProblem(const std::string& text) {
  uint64_t seed = 0;
  const char* end = text.data() + text.size();
  // Digits only: from_chars takes no sign or space, so -1 cannot wrap round to the largest seed.
  const auto [stop, error] = std::from_chars(text.data(), end, seed);
  // A number past the largest seed, such as 18446744073709551616, sets error; trailing text, as in
  // 12x, leaves stop short of end.
  if (text.empty() || error != std::errc() || stop != end) {
    return "'" + text + "' is not a seed: it takes a whole number from 0 to " +
           std::to_string(std::numeric_limits<uint64_t>::max());
  }
  return {};
}

std::string prefsPathProblem(const std::string& path) {
  if (path.empty()) {
    return "the path is empty: name the saved game's file, or leave --prefs out for the default "
           "one";
  }
  std::error_code ec;
  // With ec given, a missing path comes back as a status instead of an exception. Links are
  // followed, so a link is judged by what it points to.
  const std::filesystem::file_status status = std::filesystem::status(path, ec);
  if (std::filesystem::is_directory(status)) {
    return path + " is a folder: it takes the saved game's file, such as " +
           (std::filesystem::path(path) / "prefs.sqlite3").string();
  }
  if (!std::filesystem::exists(status)) {
    return {};  // a new saved game is made there
  }
  // Folders and missing paths have returned by now, so only an existing plain file gets as far as
  // notASavedGame.
  if (!std::filesystem::is_regular_file(status)) {
    return path + " is not a plain file (a device, pipe or socket): it takes the saved game's file";
  }
  // A file named here may be anything the player has: one that is no saved game is refused.
  if (const std::string why = prefs::notASavedGame(path); !why.empty()) {
    return path + " is not a saved game (" + why + "); it was left as it is";
  }
  return {};
}

// The fields of options are bound by reference and filled during parse. When a status is returned
// some may already be set, so options is for use only after nullopt.
std::optional<int> parseOptions(int argc, char** argv, AppOptions& options) {
  CLI::App cli("blockdrive: a 3D open-world city game", "blockdrive");
  cli.add_flag("--headless", options.headless, "Run with no window, audio device or GPU");
  cli.add_option("--script", options.script, "Play the script FILE (see the README)")
      ->check(CLI::ExistingFile);
  cli.add_option("--prefs", options.prefs,
                 "The saved game (SQLite file) to use; a file that is not one is refused")
      ->check(problemCheck(prefsPathProblem));
  // This path has no check here: loadSettings reads the file later and stops the run if it cannot
  // be used.
  cli.add_option("--settings", options.settings,
                 "A settings file laid over the shipped defaults, instead of the player's own");
  cli.add_option("--assets", options.assets, "Another assets folder of the same layout")
      ->check(CLI::ExistingDirectory);
  cli.add_option("--seed", options.seed,
                 "Seed of every random draw, a whole number from 0 to 18446744073709551615 "
                 "(default 1)")
      ->check(problemCheck(seedProblem));
  cli.add_option("--dt", options.dt,
                 "Frame time of a scripted run, 0.0001 to 1 seconds (default 1/60)")
      ->check(problemCheck(frameTimeProblem));
  cli.add_option("--width", options.width, "Screen width in pixels (default 1280)")
      ->check(CLI::Range(kSmallestScreenSide, kLargestScreenSide));
  cli.add_option("--height", options.height, "Screen height in pixels (default 720)")
      ->check(CLI::Range(kSmallestScreenSide, kLargestScreenSide));
  cli.add_option("--today", options.today, "The device's date for this run, YYYY-MM-DD")
      ->check([](const std::string& text) {
        return isCalendarDate(text) ? std::string() : "not a date YYYY-MM-DD: " + text;
      });
  cli.add_flag("--fullscreen", options.fullscreen, "Open the window full screen");
  cli.add_flag("--show-fps", options.showFps, "Show the frame rate (F3 toggles it too)");
  cli.add_option("--log-level", options.logLevel,
                 "Development log level: trace, debug, info, warn, error or off (default warn)")
      ->check(CLI::IsMember({"trace", "debug", "info", "warn", "error", "off"}));
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // A request for help arrives as a ParseError too. exit prints the help or the error; its 0 is
    // kept, and any other CLI11 code becomes kBadCommandLine.
    return cli.exit(error) == 0 ? 0 : kBadCommandLine;
  }
  return std::nullopt;
}

}  // namespace bd::app
