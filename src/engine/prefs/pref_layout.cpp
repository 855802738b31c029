#include "engine/prefs/pref_layout.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace bd::prefs {
namespace {

// Between tries to take the file to itself while another copy of the game holds it.
constexpr int kRetryPauseMs = 5;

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
  // The four-iterator form also compares lengths, so a mere prefix does not match.
  return std::equal(left.begin(), left.end(), right.begin(), right.end(), [](char a, char b) {
    // The cast matters because toupper is undefined for a negative char.
    return std::toupper(static_cast<unsigned char>(a)) ==
           std::toupper(static_cast<unsigned char>(b));
  });
}

std::optional<OpenProblem> checkIntegrity(sqlite3* db) {
  int resultCode = SQLITE_OK;
  // The whole check, not the quick one: that one skips whether the key index agrees with the
  // rows, and a saved game whose index has gone astray reads whole but loses every write. The
  // table holds a few hundred rows at most, so this costs well under a millisecond.
  StatementHandle check = prepare(db, "PRAGMA integrity_check", 0, resultCode);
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

// table_info gives the name in column 1, the declared type in 2 and the primary key position in 5,
// where 0 means not part of the key. SQLite keeps a type as it was typed, hence the loose
// comparison for that column alone. NOT NULL and defaults are not compared.
bool columnMatches(sqlite3_stmt* column, const ColumnShape& expected) {
  return columnText(column, 1) == expected.name &&
         sameIgnoringCase(columnText(column, 2), expected.type) &&
         (sqlite3_column_int64(column, 5) != 0) == expected.primaryKey;
}

std::optional<OpenProblem> checkTableShape(sqlite3* db) {
  int resultCode = SQLITE_OK;
  StatementHandle columns = prepare(db, "PRAGMA table_info(prefs)", 0, resultCode);
  size_t matched = 0;
  // A failed prepare skips the loop and reaches the check below with its own code. Inside, the
  // code goes back to SQLITE_OK after each row so that the loop steps again.
  while (resultCode == SQLITE_OK && (resultCode = sqlite3_step(columns.get())) == SQLITE_ROW) {
    // The count is tested first so a fifth column, arriving with matched at 4, does not index past
    // the array.
    if (matched == kColumns.size() || !columnMatches(columns.get(), kColumns[matched])) {
      return notAStore("its table 'prefs' has another shape");
    }
    ++matched;
    resultCode = SQLITE_OK;
  }
  if (resultCode != SQLITE_DONE) {
    return problemFrom(db, resultCode, "reading the table's shape");
  }
  // Catches a table that ends early: three matching columns leave matched at 3.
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
  // No table is fine only in a file with no objects at all. With objectCount at 1 and prefsTables
  // at 0 the file belongs to something else and must not gain a table from here.
  if (prefsTables == 0) {
    state = LayoutState::Empty;
    return objectCount == 0 ? std::nullopt
                            : std::optional(notAStore("it holds other data and no table 'prefs'"));
  }
  // readStore has already turned away higher versions, so what is left over is a lower one, such
  // as the 0 SQLite reports for a file that was never stamped. The shape is checked either way.
  state = version == kLayoutVersion ? LayoutState::Current : LayoutState::Unstamped;
  return checkTableShape(db);
}

// What a column holds, for a message: the value itself only when it is short and harmless.
std::string describeColumn(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_NULL:
      return "nothing";
    case SQLITE_INTEGER:
      return "integer " + std::to_string(sqlite3_column_int64(row, column));
    case SQLITE_FLOAT:
      return "number " + columnText(row, column);
    case SQLITE_TEXT:
      return "text";
    default:
      return "a blob of " + std::to_string(sqlite3_column_bytes(row, column)) + " bytes";
  }
}

// The row's value, or why it has none this game can use.
std::variant<PrefValue, std::string> rowValue(sqlite3_stmt* row) {
  int64_t kind = sqlite3_column_int64(row, 1);
  bool kindIsNumber = sqlite3_column_type(row, 1) == SQLITE_INTEGER;
  if (kindIsNumber && kind == kIntKind) {
    // A declared column type is only a preference to SQLite, so an INTEGER column can hold text or
    // a blob. Without this test, text such as 'abc' would read as 0.
    if (sqlite3_column_type(row, 2) != SQLITE_INTEGER) {
      return "its value is not an integer (" + describeColumn(row, 2) + ")";
    }
    int64_t stored = sqlite3_column_int64(row, 2);
    // Compared in 64 bits before narrowing: 2147483647 is kept, while 2147483648 is reported
    // instead of wrapping to a negative number.
    if (stored < std::numeric_limits<int32_t>::min() ||
        stored > std::numeric_limits<int32_t>::max()) {
      return "integer " + std::to_string(stored) + " does not fit in 32 bits";
    }
    return PrefValue(static_cast<int32_t>(stored));
  }
  if (kindIsNumber && kind == kStringKind) {
    if (sqlite3_column_type(row, 3) != SQLITE_TEXT) {
      return "its value holds no text (" + describeColumn(row, 3) + ")";
    }
    return PrefValue(columnText(row, 3));
  }
  return "unknown kind " + (kindIsNumber ? std::to_string(kind) : describeColumn(row, 1));
}

void readRow(sqlite3_stmt* row, StoredRows& rows) {
  if (sqlite3_column_type(row, 0) != SQLITE_TEXT) {
    rows.dropped.push_back("a row with a key that is not text (" + describeColumn(row, 0) + ")");
    return;
  }
  std::string key = columnText(row, 0);
  std::variant<PrefValue, std::string> value = rowValue(row);
  // A stored string arrives wrapped in PrefValue, so the bare std::string alternative can only be
  // a reason for dropping the row.
  if (std::string* problem = std::get_if<std::string>(&value)) {
    rows.dropped.push_back("'" + key + "': " + *problem);
    return;
  }
  assign(rows.values, key, std::get<PrefValue>(std::move(value)));
}

std::optional<OpenProblem> loadRows(sqlite3* db, StoredRows& rows) {
  int resultCode = SQLITE_OK;
  StatementHandle statement = prepare(db, "SELECT key, kind, ival, sval FROM prefs", 0, resultCode);
  while (resultCode == SQLITE_OK && (resultCode = sqlite3_step(statement.get())) == SQLITE_ROW) {
    readRow(statement.get(), rows);
    resultCode = SQLITE_OK;
  }
  // Rows read before a failing step stay in `rows`, so the caller has to look at the returned
  // problem before trusting the set to be complete.
  if (resultCode != SQLITE_DONE) {
    return problemFrom(db, resultCode, "reading the keys");
  }
  return std::nullopt;
}

// A damaged file may still give up its rows to a plain scan of the table: what reads is kept for
// the fresh store that replaces it, and a scan cut short by the damage keeps what came before.
void salvageRows(sqlite3* db, int64_t version, StoredRows& rows) {
  LayoutState state = LayoutState::Empty;
  if (!inspectLayout(db, version, state) && state != LayoutState::Empty) {
    loadRows(db, rows);
  }
}

std::string stampVersionSql() {
  return "PRAGMA user_version = " + std::to_string(kLayoutVersion) + ";";
}

// Reported as cannotOpen rather than notAStore, so the newer game's file is left in place instead
// of being set aside.
std::optional<OpenProblem> newerVersionProblem(int64_t version) {
  return cannotOpen("it was written by a newer version of the game (layout " +
                    std::to_string(version) + ")");
}

std::optional<OpenProblem> createTableInTransaction(sqlite3* db) {
  // Looked at again under the write lock: another copy may have made the file ready meanwhile.
  int64_t version = 0;
  if (auto problem = queryInt(db, "PRAGMA user_version", version)) {
    return problem;
  }
  // A newer game may have stamped the file since readStore looked; going on would lower its
  // version.
  if (version > kLayoutVersion) {
    return newerVersionProblem(version);
  }
  // IF NOT EXISTS accepts a table that another copy has created in the meantime. Any change to
  // these columns must be made in kColumns too.
  if (auto problem = runSql(db,
                            "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL,"
                            " kind INTEGER NOT NULL, ival INTEGER, sval TEXT)",
                            "creating the table")) {
    return problem;
  }
  return runSql(db, stampVersionSql().c_str(), "stamping the layout version");
}

std::optional<OpenProblem> createTable(sqlite3* db) {
  // One transaction, so a crash cannot leave a table without its version stamp.
  if (auto problem = runSql(db, "BEGIN IMMEDIATE", "creating the table")) {
    return problem;
  }
  std::optional<OpenProblem> problem = createTableInTransaction(db);
  if (!problem) {
    problem = runSql(db, "COMMIT", "creating the table");
  }
  // A COMMIT that fails as busy leaves the transaction open, so it is rolled back as well. The
  // rollback's own result is ignored, which keeps the first problem as the one reported.
  if (problem) {
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  return problem;
}

// Changing the journal needs the file to itself, and SQLite will not wait for that from inside
// the read the pragma starts (two such waits could deadlock), so another copy of the game
// opening the same new file is waited out here.
std::optional<OpenProblem> switchToWal(sqlite3* db) {
  // A steady clock keeps the wait right when the system time is changed. With 1000 ms in all and 5
  // ms pauses there are at most about 200 tries, and at least one, since the deadline is tested
  // after a try.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBusyTimeoutMs);
  for (;;) {
    int resultCode = sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
    if (resultCode == SQLITE_OK) {
      return std::nullopt;
    }
    // The low byte is the primary code: the extended code 517, SQLITE_BUSY_SNAPSHOT, also masks to
    // 5, SQLITE_BUSY. Other errors are not retried.
    if ((resultCode & 0xff) != SQLITE_BUSY || std::chrono::steady_clock::now() >= deadline) {
      return problemFrom(db, resultCode, "switching to WAL");
    }
    sqlite3_sleep(kRetryPauseMs);
  }
}

}  // namespace

std::optional<OpenProblem> readStore(sqlite3* db, LayoutState& state, StoredRows& rows) {
  int64_t version = 0;
  // The first read of the header: this is where a file of junk is found out.
  if (auto problem = queryInt(db, "PRAGMA user_version", version)) {
    return problem;
  }
  if (version > kLayoutVersion) {
    return newerVersionProblem(version);
  }
  if (auto problem = checkIntegrity(db)) {
    if (problem->outcome == OpenOutcome::NotAStore) {
      salvageRows(db, version, rows);
    }
    return problem;
  }
  if (auto problem = inspectLayout(db, version, state)) {
    return problem;
  }
  return state == LayoutState::Empty ? std::nullopt : loadRows(db, rows);
}

std::optional<OpenProblem> prepareForWrites(sqlite3* db, LayoutState state) {
  // The journal mode cannot be changed inside a transaction, so this comes before createTable
  // opens one.
  if (auto problem = switchToWal(db)) {
    return problem;
  }
  // Under WAL, NORMAL syncs at checkpoints rather than at every commit: a power cut may lose the
  // latest commits but does not corrupt the file.
  if (auto problem = runSql(db, "PRAGMA synchronous = NORMAL", "setting synchronous")) {
    return problem;
  }
  if (state == LayoutState::Empty) {
    return createTable(db);
  }
  // The shape was already matched in checkTableShape, so the stamp is all that is lacking.
  if (state == LayoutState::Unstamped) {
    return runSql(db, stampVersionSql().c_str(), "stamping the layout version");
  }
  return std::nullopt;
}

}  // namespace bd::prefs
