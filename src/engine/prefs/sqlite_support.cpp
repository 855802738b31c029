/*
 * Wraps the SQLite calls the store needs, turning result codes into an OpenProblem that says
 * whether the file is damaged or merely unusable now. Statements come back in owning handles.
 */
#include "engine/prefs/sqlite_support.h"

#include <utility>

namespace bd::prefs {

std::string errorText(sqlite3* db, int resultCode) {
  // The connection's message describes its latest failure, so it is used only when the codes
  // agree. Otherwise the general text for the code is given, which needs no connection.
  if (db != nullptr && sqlite3_errcode(db) == resultCode) {
    return sqlite3_errmsg(db);
  }
  return sqlite3_errstr(resultCode);
}

OpenProblem problemFrom(sqlite3* db, int resultCode, std::string_view whileDoing) {
  std::string reason = std::string(whileDoing) + ": " + errorText(db, resultCode);
  // The low byte of an extended code is its primary code: SQLITE_IOERR_READ is 266, and 266 & 0xff
  // is 10, SQLITE_IOERR.
  int primaryCode = resultCode & 0xff;
  bool damaged = primaryCode == SQLITE_NOTADB || primaryCode == SQLITE_CORRUPT;
  return {damaged ? OpenOutcome::NotAStore : OpenOutcome::CannotOpen, std::move(reason),
          resultCode};
}

bool failedOnlyToWrite(const OpenProblem& problem) {
  switch (problem.resultCode & 0xff) {
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_PERM:
      return true;
    default:
      // Locks belong to another program at work on the file, which a read now could catch
      // half-way; a newer layout or damage say something of the content itself.
      return false;
  }
}

OpenProblem notAStore(std::string reason) {
  return {OpenOutcome::NotAStore, std::move(reason), SQLITE_OK};
}

OpenProblem cannotOpen(std::string reason) {
  return {OpenOutcome::CannotOpen, std::move(reason), SQLITE_OK};
}

StatementHandle prepare(sqlite3* db, std::string_view sql, unsigned flags, int& resultCode) {
  sqlite3_stmt* raw = nullptr;
  resultCode =
      sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), flags, &raw, nullptr);
  return StatementHandle(raw);
}

std::optional<OpenProblem> runSql(sqlite3* db, const char* sql, std::string_view whileDoing) {
  int resultCode = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  if (resultCode != SQLITE_OK) {
    return problemFrom(db, resultCode, whileDoing);
  }
  return std::nullopt;
}

std::optional<OpenProblem> queryInt(sqlite3* db, const char* sql, int64_t& result) {
  int resultCode = SQLITE_OK;
  StatementHandle statement = prepare(db, sql, 0, resultCode);
  if (resultCode != SQLITE_OK) {
    return problemFrom(db, resultCode, sql);
  }
  resultCode = sqlite3_step(statement.get());
  // A query that yields no row ends in SQLITE_DONE, which is reported as a problem too, and
  // `result` is left untouched.
  if (resultCode != SQLITE_ROW) {
    return problemFrom(db, resultCode, sql);
  }
  result = sqlite3_column_int64(statement.get(), 0);
  return std::nullopt;
}

int bindText(sqlite3_stmt* statement, int index, std::string_view text) {
  // An empty view may hold a null pointer, which SQLite would bind as NULL.
  const char* bytes = text.empty() ? "" : text.data();
  // SQLITE_STATIC means SQLite keeps no copy, so the caller's text must stay alive and unchanged
  // while the statement uses it.
  return sqlite3_bind_text64(statement, index, bytes, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string columnText(sqlite3_stmt* row, int column) {
  // The pointer must be fetched before the size: asking for the text may convert the value.
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  int size = sqlite3_column_bytes(row, column);
  // A NULL column gives an empty string. The explicit size keeps any zero bytes inside the text.
  return bytes ? std::string(bytes, static_cast<size_t>(size)) : std::string();
}

}  // namespace bd::prefs
