#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <toml++/toml.h>

namespace bd {

// The game's settings: the shipped defaults with a player's file laid over them. Keys are
// dotted paths such as "window.width".
class Settings {
 public:
  // Reads `defaults`, then `overrides` over it when given. A file that cannot be read or parsed
  // is skipped with a message in `problems`; the game goes on with what it has.
  static Settings load(const std::filesystem::path& defaults,
                       const std::optional<std::filesystem::path>& overrides);
  static Settings fromText(std::string_view text);

  int64_t getInt(std::string_view path, int64_t fallback) const;
  double getNumber(std::string_view path, double fallback) const;
  bool getBool(std::string_view path, bool fallback) const;
  std::string getString(std::string_view path, std::string_view fallback) const;
  // An array of strings; empty when absent or not such an array (other entries are skipped).
  std::vector<std::string> getStrings(std::string_view path) const;

  const std::vector<std::string>& problems() const { return problems_; }

 private:
  void layOver(const toml::table& top);

  toml::table table_;
  std::vector<std::string> problems_;
};

// $XDG_CONFIG_HOME/blockdrive/settings.toml, else ~/.config/blockdrive/settings.toml.
std::filesystem::path defaultSettingsPath();

}  // namespace bd
