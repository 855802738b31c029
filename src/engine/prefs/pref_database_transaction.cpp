#include <limits>
#include <optional>
#include <utility>

#include "engine/prefs/pref_database.h"
#include "engine/prefs/pref_layout.h"

namespace bd::prefs {
namespace {

constexpr std::string_view kReadRowSql = "SELECT kind, ival, sval FROM prefs WHERE key = ?1";

// The value of a row as the game reads it; a row this game cannot read (which opening the file
// would have set aside) counts as absent, as it does for a read from memory.
std::optional<PrefValue> readableValue(sqlite3_stmt* row) {
  if (sqlite3_column_type(row, 0) != SQLITE_INTEGER) {
    return std::nullopt;
  }
  int64_t kind = sqlite3_column_int64(row, 0);
  if (kind == kIntKind && sqlite3_column_type(row, 1) == SQLITE_INTEGER) {
    int64_t stored = sqlite3_column_int64(row, 1);
    if (stored >= std::numeric_limits<int32_t>::min() &&
        stored <= std::numeric_limits<int32_t>::max()) {
      return PrefValue(static_cast<int32_t>(stored));
    }
  }
  if (kind == kStringKind && sqlite3_column_type(row, 2) == SQLITE_TEXT) {
    return PrefValue(columnText(row, 2));
  }
  return std::nullopt;
}

// Reads from the file inside the open transaction and notes what it read, for the store's copy
// in memory. A read that fails fails the whole transaction.
class FileReads final : public PrefTransaction {
 public:
  FileReads(sqlite3* db, FileTransaction& outcome) : db_(db), outcome_(outcome) {
    int resultCode = SQLITE_OK;
    readRow_ = prepare(db, kReadRowSql, 0, resultCode);
    if (resultCode != SQLITE_OK) {
      failure_ = errorText(db, resultCode);
    }
  }

  int32_t getInt(std::string_view key, int32_t fallback) override {
    if (writes().find(key) != writes().end()) {
      return intOr(writes(), key, fallback);
    }
    if (auto held = outcome_.read.find(key); held != outcome_.read.end()) {
      return intOr(outcome_.read, key, fallback);
    }
    std::optional<PrefValue> value = readFromFile(key);
    if (!value) {
      outcome_.readAbsent.emplace_back(key);
      return fallback;
    }
    assign(outcome_.read, key, std::move(*value));
    return intOr(outcome_.read, key, fallback);
  }

  const std::optional<std::string>& failure() const { return failure_; }

 private:
  std::optional<PrefValue> readFromFile(std::string_view key) {
    if (failure_) {
      return std::nullopt;
    }
    sqlite3_stmt* statement = readRow_.get();
    bindText(statement, 1, key);
    std::optional<PrefValue> value;
    int resultCode = sqlite3_step(statement);
    if (resultCode == SQLITE_ROW) {
      value = readableValue(statement);
      resultCode = sqlite3_step(statement);  // the key is the primary key: one row at most
    }
    if (resultCode != SQLITE_DONE) {
      failure_ = errorText(db_, resultCode);
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return value;
  }

  sqlite3* db_;
  FileTransaction& outcome_;
  StatementHandle readRow_;
  std::optional<std::string> failure_;
};

}  // namespace

FileTransaction PrefDatabase::transact(const TransactionWork& work) {
  FileTransaction outcome;
  if (auto missing = fileMissing()) {
    outcome.failure = std::move(*missing);
    return outcome;
  }
  // Immediate: the write lock is taken before the first read, so what is read is what the
  // writes go on top of, with no other copy's commit in between.
  if (auto problem = runSql(db_.get(), "BEGIN IMMEDIATE", "starting a transaction")) {
    outcome.failure = std::move(problem->reason);
    return outcome;
  }
  std::optional<std::string> failure;
  bool commit = false;
  {
    FileReads transaction(db_.get(), outcome);
    commit = work(transaction);
    failure = transaction.failure();
    for (auto entry = transaction.writes().begin();
         commit && !failure && entry != transaction.writes().end(); ++entry) {
      failure = writeValue(entry->first, entry->second);
    }
    outcome.written = transaction.writes();
  }
  if (commit && !failure) {
    if (auto problem = runSql(db_.get(), "COMMIT", "committing")) {
      failure = std::move(problem->reason);
    }
  }
  if (!commit || failure) {
    sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    outcome.written.clear();
  }
  if (failure) {
    outcome.failure = std::move(*failure);
    outcome.result = TransactionResult::Failed;
    return outcome;
  }
  outcome.result = commit ? TransactionResult::Committed : TransactionResult::Declined;
  return outcome;
}

}  // namespace bd::prefs
