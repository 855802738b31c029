/*
 * Sets a database, or just its journal, aside by renaming it to a timestamped name that nothing
 * holds yet. Both moves pick the target first, then rename piece by piece and stop at the first
 * failure, which comes back as text with no path. Renames already done are not undone, so after a
 * failure the pieces can be split between old and new names.
 */
#include "engine/prefs/broken_file.h"

#include <array>
#include <ctime>
#include <string_view>
#include <system_error>

namespace bd::prefs {
namespace {

constexpr std::array<std::string_view, 2> kCompanionSuffixes = {"-wal", "-shm"};
// The index first: a -wal left without its -shm is indexed afresh, while a -shm left without its
// -wal is not what a journal set aside should leave behind.
constexpr std::array<std::string_view, 2> kJournalSuffixes = {"-shm", "-wal"};

// The stamp counts whole seconds, so two calls within the same second give the same text; the
// counter in brokenFileName tells them apart.
std::string utcStamp(std::chrono::system_clock::time_point now) {
  std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  std::array<char, 32> text{};
  size_t length = std::strftime(text.data(), text.size(), "%Y%m%dT%H%M%SZ", &utc);
  return std::string(text.data(), length);
}

std::filesystem::path withSuffix(const std::filesystem::path& file, std::string_view suffix) {
  std::filesystem::path result = file;
  result += suffix;
  return result;
}

bool pathExists(const std::filesystem::path& path) {
  std::error_code error;  // a name that cannot even be checked is treated as free
  // The link itself is checked, not what it leads to: a dangling link still counts as taken, since
  // a rename onto it would replace it.
  return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

bool nameTaken(const std::filesystem::path& candidate) {
  if (pathExists(candidate)) {
    return true;
  }
  for (std::string_view suffix : kCompanionSuffixes) {
    if (pathExists(withSuffix(candidate, suffix))) {
      return true;
    }
  }
  return false;
}

std::string renameFailure(const std::filesystem::path& from, const std::filesystem::path& to,
                          const std::error_code& error) {
  return "cannot rename " + from.string() + " to " + to.string() + ": " + error.message();
}

}  // namespace

std::filesystem::path brokenFileName(const std::filesystem::path& file,
                                     std::chrono::system_clock::time_point now) {
  std::filesystem::path base = withSuffix(file, ".broken-" + utcStamp(now));
  std::filesystem::path candidate = base;
  // With the bare stamped name and its -1 both taken, the loop ends on -2.
  for (int attempt = 1; nameTaken(candidate); ++attempt) {
    candidate = withSuffix(base, "-" + std::to_string(attempt));
  }
  return candidate;
}

MovedAside moveBrokenFileAside(const std::filesystem::path& file,
                               std::chrono::system_clock::time_point now) {
  std::filesystem::path target = brokenFileName(file, now);
  std::error_code error;
  // The main file goes first: if it cannot move, its companions are untouched and the set stays
  // whole under the old name.
  std::filesystem::rename(file, target, error);
  if (error) {
    return {std::nullopt, renameFailure(file, target, error)};
  }
  for (std::string_view suffix : kCompanionSuffixes) {
    std::filesystem::path companion = withSuffix(file, suffix);
    if (!pathExists(companion)) {
      continue;
    }
    // A -wal left behind would be replayed into the fresh store, so this must succeed too.
    std::filesystem::rename(companion, withSuffix(target, suffix), error);
    if (error) {
      return {std::nullopt, renameFailure(companion, withSuffix(target, suffix), error)};
    }
  }
  return {target, {}};
}

MovedAside moveJournalAside(const std::filesystem::path& file,
                            std::chrono::system_clock::time_point now) {
  const std::filesystem::path target = brokenFileName(file, now);
  for (std::string_view suffix : kJournalSuffixes) {
    const std::filesystem::path companion = withSuffix(file, suffix);
    if (!pathExists(companion)) {
      continue;
    }
    std::error_code error;
    std::filesystem::rename(companion, withSuffix(target, suffix), error);
    if (error) {
      return {std::nullopt, renameFailure(companion, withSuffix(target, suffix), error)};
    }
  }
  // Built from the target name, not from what was moved, so it leads to a real file only if a -wal
  // was there to begin with.
  return {withSuffix(target, "-wal"), {}};
}

}  // namespace bd::prefs
