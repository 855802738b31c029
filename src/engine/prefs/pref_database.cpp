#include "engine/prefs/pref_database.h"

#include <system_error>
#include <utility>

#include "engine/prefs/pref_layout.h"

namespace bd::prefs {
namespace {

// Long enough to wait out another running copy of the game committing one row.
constexpr int kBusyTimeoutMs = 1000;

constexpr std::string_view kWriteRowSql =
    "INSERT INTO prefs(key, kind, ival, sval) VALUES(?1, ?2, ?3, ?4)"
    " ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, ival = excluded.ival,"
    " sval = excluded.sval";
constexpr std::string_view kDeleteRowsSql = "DELETE FROM prefs";

DatabaseOpening failed(OpenProblem problem, PrefMap contents = {}) {
  return {nullptr, problem.outcome, std::move(problem.reason), std::move(contents)};
}

std::optional<OpenProblem> ensureFolder(const std::filesystem::path& path) {
  std::filesystem::path folder = path.parent_path();
  std::error_code error;
  if (!folder.empty()) {
    std::filesystem::create_directories(folder, error);
  }
  if (error) {
    return cannotOpen("cannot create folder " + folder.string() + ": " + error.message());
  }
  return std::nullopt;
}

DatabaseHandle connect(const std::filesystem::path& path, int& resultCode) {
  sqlite3* raw = nullptr;
  // No SQLITE_OPEN_URI: the path is always a plain file name, whatever text it holds.
  resultCode =
      sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  DatabaseHandle db(raw);
  if (resultCode == SQLITE_OK) {
    // Until the file is known to be ours, closing must not fold a -wal into it or delete it.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
  }
  return db;
}

}  // namespace

DatabaseOpening PrefDatabase::open(const std::filesystem::path& path) {
  if (auto problem = ensureFolder(path)) {
    return failed(std::move(*problem));
  }
  int resultCode = SQLITE_OK;
  DatabaseHandle db = connect(path, resultCode);
  if (resultCode != SQLITE_OK) {
    return failed(problemFrom(db.get(), resultCode, "opening"));
  }
  LayoutState state = LayoutState::Empty;
  PrefMap contents;
  if (auto problem = readStore(db.get(), state, contents)) {
    return failed(std::move(*problem));
  }
  if (sqlite3_db_readonly(db.get(), "main") == 1) {
    return failed(cannotOpen("the file is read-only"), std::move(contents));
  }
  if (auto problem = prepareForWrites(db.get(), state)) {
    return failed(cannotOpen(std::move(problem->reason)), std::move(contents));
  }
  StatementHandle writeRow = prepare(db.get(), kWriteRowSql, SQLITE_PREPARE_PERSISTENT, resultCode);
  StatementHandle deleteRows;
  if (resultCode == SQLITE_OK) {
    deleteRows = prepare(db.get(), kDeleteRowsSql, SQLITE_PREPARE_PERSISTENT, resultCode);
  }
  if (resultCode != SQLITE_OK) {
    return failed(cannotOpen(errorText(db.get(), resultCode)), std::move(contents));
  }
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  auto database =
      std::make_unique<PrefDatabase>(std::move(db), std::move(writeRow), std::move(deleteRows));
  return {std::move(database), OpenOutcome::Opened, {}, std::move(contents)};
}

PrefDatabase::PrefDatabase(DatabaseHandle db, StatementHandle writeRow, StatementHandle deleteRows)
    : db_(std::move(db)), writeRow_(std::move(writeRow)), deleteRows_(std::move(deleteRows)) {}

std::optional<std::string> PrefDatabase::write(std::string_view key, int32_t value) {
  if (auto missing = fileMissing()) {
    return missing;
  }
  sqlite3_stmt* statement = writeRow_.get();
  bindText(statement, 1, key);
  sqlite3_bind_int64(statement, 2, kIntKind);
  sqlite3_bind_int64(statement, 3, value);
  sqlite3_bind_null(statement, 4);
  return finish(statement);
}

std::optional<std::string> PrefDatabase::write(std::string_view key, std::string_view value) {
  if (auto missing = fileMissing()) {
    return missing;
  }
  sqlite3_stmt* statement = writeRow_.get();
  bindText(statement, 1, key);
  sqlite3_bind_int64(statement, 2, kStringKind);
  sqlite3_bind_null(statement, 3);
  bindText(statement, 4, value);
  return finish(statement);
}

std::optional<std::string> PrefDatabase::eraseAll() {
  if (auto missing = fileMissing()) {
    return missing;
  }
  // A single DELETE is its own transaction: either every key goes or none does.
  return finish(deleteRows_.get());
}

std::optional<std::string> PrefDatabase::fileMissing() {
  // On POSIX a deleted file still takes writes through the open handle, which would report
  // success for progress that is gone; SQLite can tell when the name no longer leads to it.
  int moved = 0;
  sqlite3_file_control(db_.get(), "main", SQLITE_FCNTL_HAS_MOVED, &moved);
  if (moved != 0) {
    return std::string("the file was moved or deleted while the game was running");
  }
  return std::nullopt;
}

std::optional<std::string> PrefDatabase::finish(sqlite3_stmt* statement) {
  int resultCode = sqlite3_step(statement);
  std::optional<std::string> failure;
  if (resultCode != SQLITE_DONE) {
    failure = errorText(db_.get(), resultCode);
  }
  // Reset before the caller's views go away: the statement keeps them bound until cleared.
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return failure;
}

}  // namespace bd::prefs
