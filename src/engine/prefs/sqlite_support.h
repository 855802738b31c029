#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace bd::prefs {

struct CloseDatabase {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using DatabaseHandle = std::unique_ptr<sqlite3, CloseDatabase>;
using StatementHandle = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// Long enough to wait out another running copy of the game committing one row.
inline constexpr int kBusyTimeoutMs = 1000;

enum class OpenOutcome {
  Opened,
  NotAStore,   // the file is junk or someone else's data: set it aside and start afresh
  CannotOpen,  // the file may be fine but cannot be used now: leave it alone
  ReadOnly,    // the file was read in full but cannot take writes
};

struct OpenProblem {
  OpenOutcome outcome = OpenOutcome::CannotOpen;
  std::string reason;
  int resultCode = SQLITE_OK;  // SQLite's code when SQLite failed, else SQLITE_OK
};

// Only a file SQLite itself calls damaged counts as not a store; locks, permissions and I/O
// errors say nothing about the content, so such a file must never be set aside.
OpenProblem problemFrom(sqlite3* db, int resultCode, std::string_view whileDoing);
OpenProblem notAStore(std::string reason);
OpenProblem cannotOpen(std::string reason);
// True for a failure to write or to make the files SQLite keeps beside the saved game (a full
// disk, a -wal that is a link or a folder): the file itself may still read whole.
bool failedOnlyToWrite(const OpenProblem& problem);

// A message for a failed call: SQLite's own text for the connection when there is one.
std::string errorText(sqlite3* db, int resultCode);

StatementHandle prepare(sqlite3* db, std::string_view sql, unsigned flags, int& resultCode);
std::optional<OpenProblem> runSql(sqlite3* db, const char* sql, std::string_view whileDoing);
// Runs a statement whose first row's first column is an integer.
std::optional<OpenProblem> queryInt(sqlite3* db, const char* sql, int64_t& result);

// Binds text so that an empty view is stored as '' rather than NULL.
int bindText(sqlite3_stmt* statement, int index, std::string_view text);
std::string columnText(sqlite3_stmt* row, int column);

}  // namespace bd::prefs
