#include "engine/prefs/saved_game_check.h"

#include <fstream>
#include <optional>
#include <string_view>

#include "engine/prefs/pref_database.h"

namespace bd::prefs {

namespace {

// Every SQLite database starts with these 16 bytes, the last one a zero.
constexpr std::string_view kSqliteHeader{"SQLite format 3\0", 16};

// The first bytes of `path`, up to the length of SQLite's header; nothing when it cannot be read,
// which the store itself reports when it opens the file.
std::optional<std::string> leadingBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    return std::nullopt;
  }
  std::string bytes(kSqliteHeader.size(), '\0');
  file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<size_t>(file.gcount()));
  return bytes;
}

}  // namespace

std::string notASavedGame(const std::filesystem::path& path) {
  // An empty file is what a new saved game starts as; one that starts as SQLite but does not
  // read is a damaged saved game.
  const std::optional<std::string> bytes = leadingBytes(path);
  if (bytes.has_value() && !bytes->empty() && *bytes != kSqliteHeader) {
    return "not an SQLite file";
  }
  // Another program's database is whole, and no more the game's to set aside than a text file.
  if (PrefDatabase::holdsOtherData(path)) {
    return "an SQLite database of other data, with no table 'prefs'";
  }
  return {};
}

}  // namespace bd::prefs
