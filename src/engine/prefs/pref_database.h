#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/pref_map.h"
#include "engine/prefs/sqlite_support.h"

namespace bd::prefs {

class PrefDatabase;

struct DatabaseOpening {
  std::unique_ptr<PrefDatabase> database;  // set only when `outcome` is Opened
  OpenOutcome outcome = OpenOutcome::CannotOpen;
  std::string reason;
  // Also filled when the file reads fine but cannot be written, so play can go on from it.
  PrefMap contents;
};

// The file side of a store: one SQLite connection and the statements kept for its life.
class PrefDatabase {
 public:
  static DatabaseOpening open(const std::filesystem::path& path);

  PrefDatabase(DatabaseHandle db, StatementHandle writeRow, StatementHandle deleteRows);

  // Each returns why the change did not reach the file, or nothing once it is committed.
  std::optional<std::string> write(std::string_view key, int32_t value);
  std::optional<std::string> write(std::string_view key, std::string_view value);
  std::optional<std::string> eraseAll();

 private:
  std::optional<std::string> fileMissing();
  std::optional<std::string> finish(sqlite3_stmt* statement);

  DatabaseHandle db_;  // declared first so it is closed after the statements are finalized
  StatementHandle writeRow_;
  StatementHandle deleteRows_;
};

}  // namespace bd::prefs
