#include "engine/prefs/pref_layout.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <limits>
#include <string>
#include <string_view>

namespace bd::prefs {
namespace {

struct ColumnShape {
  std::string_view name;
  std::string_view type;
  bool primaryKey;
};

constexpr std::array<ColumnShape, 4> kColumns = {{
    {"key", "TEXT", true},
    {"kind", "INTEGER", false},
    {"ival", "INTEGER", false},
    {"sval", "TEXT", false},
}};

bool sameIgnoringCase(std::string_view left, std::string_view right) {
  return std::equal(left.begin(), left.end(), right.begin(), right.end(), [](char a, char b) {
    return std::toupper(static_cast<unsigned char>(a)) ==
           std::toupper(static_cast<unsigned char>(b));
  });
}

std::optional<OpenProblem> checkIntegrity(sqlite3* db) {
  int resultCode = SQLITE_OK;
  StatementHandle check = prepare(db, "PRAGMA quick_check", 0, resultCode);
  if (resultCode == SQLITE_OK) {
    resultCode = sqlite3_step(check.get());
  }
  if (resultCode != SQLITE_ROW) {
    return problemFrom(db, resultCode, "checking integrity");
  }
  std::string verdict = columnText(check.get(), 0);
  if (verdict != "ok") {
    return notAStore("integrity check failed: " + verdict);
  }
  return std::nullopt;
}

bool columnMatches(sqlite3_stmt* column, const ColumnShape& expected) {
  return columnText(column, 1) == expected.name &&
         sameIgnoringCase(columnText(column, 2), expected.type) &&
         (sqlite3_column_int64(column, 5) != 0) == expected.primaryKey;
}

std::optional<OpenProblem> checkTableShape(sqlite3* db) {
  int resultCode = SQLITE_OK;
  StatementHandle columns = prepare(db, "PRAGMA table_info(prefs)", 0, resultCode);
  size_t matched = 0;
  while (resultCode == SQLITE_OK && (resultCode = sqlite3_step(columns.get())) == SQLITE_ROW) {
    if (matched == kColumns.size() || !columnMatches(columns.get(), kColumns[matched])) {
      return notAStore("its table 'prefs' has another shape");
    }
    ++matched;
    resultCode = SQLITE_OK;
  }
  if (resultCode != SQLITE_DONE) {
    return problemFrom(db, resultCode, "reading the table's shape");
  }
  if (matched != kColumns.size()) {
    return notAStore("its table 'prefs' has another shape");
  }
  return std::nullopt;
}

std::optional<OpenProblem> inspectLayout(sqlite3* db, int64_t version, LayoutState& state) {
  int64_t objectCount = 0;
  int64_t prefsTables = 0;
  if (auto problem = queryInt(db, "SELECT count(*) FROM sqlite_master", objectCount)) {
    return problem;
  }
  if (auto problem =
          queryInt(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'prefs'",
                   prefsTables)) {
    return problem;
  }
  if (prefsTables == 0) {
    state = LayoutState::Empty;
    return objectCount == 0 ? std::nullopt
                            : std::optional(notAStore("it holds other data and no table 'prefs'"));
  }
  state = version == kLayoutVersion ? LayoutState::Current : LayoutState::Unstamped;
  return checkTableShape(db);
}

std::optional<PrefValue> rowValue(sqlite3_stmt* row) {
  int64_t kind = sqlite3_column_int64(row, 1);
  if (kind == kIntKind && sqlite3_column_type(row, 2) == SQLITE_INTEGER) {
    int64_t stored = sqlite3_column_int64(row, 2);
    if (stored >= std::numeric_limits<int32_t>::min() &&
        stored <= std::numeric_limits<int32_t>::max()) {
      return PrefValue(static_cast<int32_t>(stored));
    }
  }
  if (kind == kStringKind && sqlite3_column_type(row, 3) == SQLITE_TEXT) {
    return PrefValue(columnText(row, 3));
  }
  return std::nullopt;
}

std::optional<OpenProblem> loadRows(sqlite3* db, PrefMap& contents) {
  int resultCode = SQLITE_OK;
  StatementHandle rows = prepare(db, "SELECT key, kind, ival, sval FROM prefs", 0, resultCode);
  while (resultCode == SQLITE_OK && (resultCode = sqlite3_step(rows.get())) == SQLITE_ROW) {
    std::optional<PrefValue> value = rowValue(rows.get());
    if (sqlite3_column_type(rows.get(), 0) != SQLITE_TEXT || !value) {
      return notAStore("a row does not hold a valid key and value");
    }
    assign(contents, columnText(rows.get(), 0), std::move(*value));
    resultCode = SQLITE_OK;
  }
  if (resultCode != SQLITE_DONE) {
    return problemFrom(db, resultCode, "reading the keys");
  }
  return std::nullopt;
}

std::string stampVersionSql() {
  return "PRAGMA user_version = " + std::to_string(kLayoutVersion) + ";";
}

std::optional<OpenProblem> createTable(sqlite3* db) {
  // One transaction, so a crash cannot leave a table without its version stamp.
  std::string sql =
      "BEGIN IMMEDIATE;"
      "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL,"
      " ival INTEGER, sval TEXT);" +
      stampVersionSql() + "COMMIT;";
  return runSql(db, sql.c_str(), "creating the table");
}

}  // namespace

std::optional<OpenProblem> readStore(sqlite3* db, LayoutState& state, PrefMap& contents) {
  int64_t version = 0;
  // The first read of the header: this is where a file of junk is found out.
  if (auto problem = queryInt(db, "PRAGMA user_version", version)) {
    return problem;
  }
  if (version > kLayoutVersion) {
    return cannotOpen("it was written by a newer version of the game (layout " +
                      std::to_string(version) + ")");
  }
  if (auto problem = checkIntegrity(db)) {
    return problem;
  }
  if (auto problem = inspectLayout(db, version, state)) {
    return problem;
  }
  return state == LayoutState::Empty ? std::nullopt : loadRows(db, contents);
}

std::optional<OpenProblem> prepareForWrites(sqlite3* db, LayoutState state) {
  if (auto problem = runSql(db, "PRAGMA journal_mode = WAL", "switching to WAL")) {
    return problem;
  }
  if (auto problem = runSql(db, "PRAGMA synchronous = NORMAL", "setting synchronous")) {
    return problem;
  }
  if (state == LayoutState::Empty) {
    return createTable(db);
  }
  if (state == LayoutState::Unstamped) {
    return runSql(db, stampVersionSql().c_str(), "stamping the layout version");
  }
  return std::nullopt;
}

}  // namespace bd::prefs
