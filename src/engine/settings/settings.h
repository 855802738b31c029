#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <toml++/toml.h>

namespace bd {

// The game's settings: the shipped defaults with a player's file laid over them. Keys are
// dotted paths such as "window.width".
class Settings {
 public:
  // No shipped setting is more than 3 deep. A file nesting a key deeper than this is not read:
  // toml++ and the merge go one call a level, and thousands of levels overflow the stack.
  static constexpr size_t kDeepestKey = 32;

  // Reads `defaults`, then `overrides` over it when that file exists. A file that cannot be read
  // or parsed is skipped with a message in `problems`; the game goes on with what it has.
  static Settings load(const std::filesystem::path& defaults,
                       const std::optional<std::filesystem::path>& overrides);
  // The same with a file the player named on purpose: one that is missing, a folder, unreadable
  // or not TOML gives nullopt, and `error` says why.
  static std::optional<Settings> loadNamed(const std::filesystem::path& defaults,
                                           const std::filesystem::path& named, std::string& error);
  static Settings fromText(std::string_view text);

  // A value of the wrong type or out of range gives the fallback, with a warning the first time
  // its key is read that names the key, its file and line, what is wrong and the fallback. The
  // game reads its numbers with the Between getters, each with the range it can use.
  int64_t getInt(std::string_view path, int64_t fallback) const;
  // An integer that must lie from `lowest` to `highest`.
  int64_t getIntBetween(std::string_view path, int64_t lowest, int64_t highest,
                        int64_t fallback) const;
  // Any finite number; whole numbers are numbers too. Never nan or an infinity.
  double getNumber(std::string_view path, double fallback) const;
  // A number that must lie from `lowest` to `highest`.
  double getNumberBetween(std::string_view path, double lowest, double highest,
                          double fallback) const;
  // The same for a setting whose fallback is not a number: nullopt when it is absent or cannot
  // be used, the warning naming `usedInstead` as what the game uses then.
  std::optional<double> findNumberBetween(std::string_view path, double lowest, double highest,
                                          std::string_view usedInstead) const;
  // Only true or false.
  bool getBool(std::string_view path, bool fallback) const;
  std::string getString(std::string_view path, std::string_view fallback) const;
  // Whether the value is text in quotes: for a setting that takes a word or a number.
  bool holdsText(std::string_view path) const;
  // An array of strings; empty when absent or not an array. Entries that are not strings are
  // left out, with a warning.
  std::vector<std::string> getStrings(std::string_view path) const;

  // For a reader that refuses a value it was given, such as a key no keyboard has: tells once
  // "setting KEY (in FILE, line N) = VALUE WHY; INSTEAD" (without " = VALUE" when `value` is
  // empty), where `instead` says what the game does, as used(fallback) does.
  void refuse(std::string_view path, std::string_view value, std::string_view why,
              std::string_view instead) const;
  static std::string used(const std::string& fallback);  // "FALLBACK is used"

  const std::vector<std::string>& problems() const { return problems_; }

 private:
  void layOver(const toml::table& top);
  void merge(toml::table& into, const toml::table& from, const std::string& prefix);
  // The key with where it was written: "window.width (in FILE, line 3)".
  std::string where(std::string_view path) const;
  const toml::node* find(std::string_view path) const;
  void wrongType(std::string_view path, const toml::node& node, std::string_view wanted,
                 std::string_view instead) const;
  void warnOnce(std::string_view path, const std::string& message) const;
  std::optional<double> checkedNumber(std::string_view path, double lowest, double highest,
                                      const std::string& usedInstead,
                                      const std::string& takes) const;

  toml::table table_;
  std::vector<std::string> problems_;
  std::map<std::string, std::string, std::less<>> origins_;  // key: " (in FILE, line N)"
  // Whether the table being laid over may only change settings that are already there.
  bool namesUnknown_ = false;
  // Settings are read again when scenes load; each wrong one is told about once.
  mutable std::set<std::string, std::less<>> warned_;
};

// $XDG_CONFIG_HOME/blockdrive/settings.toml, else ~/.config/blockdrive/settings.toml.
std::filesystem::path defaultSettingsPath();

}  // namespace bd
