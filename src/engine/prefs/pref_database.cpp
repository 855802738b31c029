#include "engine/prefs/pref_database.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <optional>
#include <system_error>
#include <utility>
#include <variant>

#include "engine/prefs/pref_layout.h"
#include "engine/prefs/reading_copy.h"

namespace bd::prefs {
namespace {

constexpr std::string_view kWriteRowSql =
    "INSERT INTO prefs(key, kind, ival, sval) VALUES(?1, ?2, ?3, ?4)"
    " ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, ival = excluded.ival,"
    " sval = excluded.sval";
constexpr std::string_view kDeleteRowsSql = "DELETE FROM prefs";

DatabaseOpening failed(OpenProblem problem, StoredRows rows = {}) {
  return {nullptr, problem.outcome, std::move(problem.reason), std::move(rows.values),
          std::move(rows.dropped)};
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

std::filesystem::path journalOf(const std::filesystem::path& path) {
  std::filesystem::path wal = path;
  wal += "-wal";
  return wal;
}

// Only a plain file can hold writes SQLite would replay: a link that leads nowhere or a folder
// under the journal's name holds none.
bool holdsUnmergedWrites(const std::filesystem::path& path) {
  std::error_code error;
  const std::filesystem::path wal = journalOf(path);
  if (!std::filesystem::is_regular_file(wal, error)) {
    return false;
  }
  const std::uintmax_t size = std::filesystem::file_size(wal, error);
  return !error && size > 0;
}

bool holdsAnything(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    return false;
  }
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  return !error && size > 0;
}

// A URI naming the file byte for byte, whatever characters its path holds.
std::string fileUri(const std::filesystem::path& path, std::string_view query) {
  constexpr std::array<char, 16> kHex = {'0', '1', '2', '3', '4', '5', '6', '7',
                                         '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
  std::string uri = "file://";
  std::error_code error;
  for (char character : std::filesystem::absolute(path, error).string()) {
    auto byte = static_cast<unsigned char>(character);
    bool plain = std::isalnum(byte) != 0 ||
                 std::string_view("/-._~").find(character) != std::string_view::npos;
    if (plain) {
      uri += character;
    } else {
      uri += {'%', kHex[byte >> 4], kHex[byte & 0xf]};
    }
  }
  return uri + "?" + std::string(query);
}

DatabaseHandle connect(const std::filesystem::path& path, StoreAccess access, int& resultCode) {
  sqlite3* raw = nullptr;
  if (access == StoreAccess::ReadOnlyFolder) {
    // SQLite cannot read a WAL file without a -shm beside it unless told that nothing will
    // change it; with no writes waiting in a -wal (those are read from a copy) the file alone
    // holds the whole saved game.
    resultCode = sqlite3_open_v2(fileUri(path, "immutable=1").c_str(), &raw,
                                 SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  } else {
    // No SQLITE_OPEN_URI: the path is always a plain file name, whatever text it holds.
    int flags = access == StoreAccess::ReadWrite ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                                                 : SQLITE_OPEN_READONLY;
    resultCode = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
  }
  DatabaseHandle db(raw);
  if (resultCode == SQLITE_OK) {
    // Until the file is known to be ours, closing must not fold a -wal into it or delete it.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
  }
  return db;
}

// Reads every row; one that does not read is a reason to set the file aside, not to lose the
// rest, so the caller gets those that do as well.
std::optional<OpenProblem> readAll(sqlite3* db, LayoutState& state, StoredRows& rows) {
  rows = {};
  if (auto problem = readStore(db, state, rows)) {
    return problem;
  }
  if (!rows.dropped.empty()) {
    std::string reason = std::to_string(rows.dropped.size()) +
                         (rows.dropped.size() == 1 ? " row does" : " rows do") + " not read";
    return notAStore(std::move(reason));
  }
  return std::nullopt;
}

std::optional<std::string> writesRefused(sqlite3* db, const std::filesystem::path& path,
                                         StoreAccess access) {
  if (access != StoreAccess::ReadWrite) {
    return readOnlyReason(path, access);
  }
  if (sqlite3_db_readonly(db, "main") == 1) {
    return readOnlyReason(path, StoreAccess::ReadOnly);
  }
  return std::nullopt;
}

// Reads the saved game without making or changing anything beside it, for a store that cannot
// take writes; `refusal` says why. SQLite reads writes waiting in a -wal only through a -shm
// beside it, which such a folder may not hold: they are read from a private copy instead, and go
// no further.
DatabaseOpening readAsItLies(const std::filesystem::path& path, const std::string& refusal) {
  std::optional<ReadingCopy> copy;  // declared before the connection, so it outlives it
  std::filesystem::path file = path;
  // Immutable: the file alone, with no lock and no -shm.
  StoreAccess access = StoreAccess::ReadOnlyFolder;
  if (holdsUnmergedWrites(path)) {
    copy.emplace(path);
    if (copy->file().empty()) {
      return failed(cannotOpen("its writes waiting in the -wal cannot be read (" + copy->failure() +
                               "); " + refusal));
    }
    file = copy->file();
    access = StoreAccess::ReadOnly;
  }
  int resultCode = SQLITE_OK;
  DatabaseHandle db = connect(file, access, resultCode);
  if (resultCode != SQLITE_OK) {
    return failed(problemFrom(db.get(), resultCode, "opening"));
  }
  LayoutState state = LayoutState::Empty;
  StoredRows rows;
  if (auto problem = readAll(db.get(), state, rows)) {
    // SQLite's own words for a file it could not read leave out that it was only allowed to read.
    if (problem->outcome == OpenOutcome::CannotOpen) {
      problem->reason += "; " + refusal;
    }
    return failed(std::move(*problem), std::move(rows));
  }
  return failed({OpenOutcome::ReadOnly, refusal, SQLITE_OK}, std::move(rows));
}

DatabaseOpening readyForWrites(DatabaseHandle db, StoredRows rows) {
  int resultCode = SQLITE_OK;
  StatementHandle writeRow = prepare(db.get(), kWriteRowSql, SQLITE_PREPARE_PERSISTENT, resultCode);
  StatementHandle deleteRows;
  if (resultCode == SQLITE_OK) {
    deleteRows = prepare(db.get(), kDeleteRowsSql, SQLITE_PREPARE_PERSISTENT, resultCode);
  }
  if (resultCode != SQLITE_OK) {
    return failed(cannotOpen(errorText(db.get(), resultCode)), std::move(rows));
  }
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  auto database =
      std::make_unique<PrefDatabase>(std::move(db), std::move(writeRow), std::move(deleteRows));
  return {std::move(database), OpenOutcome::Opened, {}, std::move(rows.values), {}};
}

// Opens the file where it lies for writes (or, with ReadOnly, for reads that may make SQLite's
// side files). `onlyWritesFailed` is set when what failed was writing, not the file's content.
DatabaseOpening openInPlace(const std::filesystem::path& path, StoreAccess access,
                            bool& onlyWritesFailed) {
  int resultCode = SQLITE_OK;
  DatabaseHandle db = connect(path, access, resultCode);
  if (resultCode != SQLITE_OK) {
    OpenProblem problem = problemFrom(db.get(), resultCode, "opening");
    onlyWritesFailed = failedOnlyToWrite(problem);
    return failed(std::move(problem));
  }
  LayoutState state = LayoutState::Empty;
  StoredRows rows;
  if (auto problem = readAll(db.get(), state, rows)) {
    onlyWritesFailed = problem->outcome == OpenOutcome::CannotOpen && failedOnlyToWrite(*problem);
    if (problem->outcome == OpenOutcome::CannotOpen && access != StoreAccess::ReadWrite) {
      problem->reason += "; " + readOnlyReason(path, access);
    }
    return failed(std::move(*problem), std::move(rows));
  }
  if (auto refusal = writesRefused(db.get(), path, access)) {
    return failed({OpenOutcome::ReadOnly, std::move(*refusal), SQLITE_OK}, std::move(rows));
  }
  if (auto problem = prepareForWrites(db.get(), state)) {
    return failed(cannotOpen(std::move(problem->reason)), std::move(rows));
  }
  // Another copy of the game started at the same moment may have made the table and saved.
  if (state == LayoutState::Empty) {
    if (auto problem = readAll(db.get(), state, rows)) {
      return failed(std::move(*problem), std::move(rows));
    }
  }
  return readyForWrites(std::move(db), std::move(rows));
}

}  // namespace

DatabaseOpening PrefDatabase::open(const std::filesystem::path& path, StoreAccess access) {
  if (auto problem = ensureFolder(path)) {
    return failed(std::move(*problem));
  }
  std::error_code error;
  if (access != StoreAccess::ReadWrite && !std::filesystem::exists(path, error)) {
    return failed(cannotOpen("there is no saved game yet and " + readOnlyReason(path, access)));
  }
  if (access == StoreAccess::ReadOnlyFolder) {
    return readAsItLies(path, readOnlyReason(path, access));
  }
  bool onlyWritesFailed = false;
  DatabaseOpening opening = openInPlace(path, access, onlyWritesFailed);
  // A full disk, or a -wal that cannot be made, says nothing of the saved game itself: it is
  // still read, as for a folder that takes no writes.
  if (!onlyWritesFailed || !holdsAnything(path)) {
    return opening;
  }
  const std::string refusal = "nothing can be written beside it now: " + opening.reason;
  DatabaseOpening read = readAsItLies(path, refusal);
  // Read without a lock, the file may have been caught mid-change by another copy of the game:
  // only a read that holds the lock may call it damaged and so have it set aside.
  if (read.outcome == OpenOutcome::NotAStore) {
    read.outcome = OpenOutcome::CannotOpen;
    read.reason += "; " + refusal;
  }
  return read;
}

std::optional<DatabaseOpening> PrefDatabase::readWithoutJournal(const std::filesystem::path& path) {
  if (!holdsUnmergedWrites(path)) {
    return std::nullopt;
  }
  // Immutable, SQLite leaves the -wal unread: this is the file alone.
  int resultCode = SQLITE_OK;
  DatabaseHandle db = connect(path, StoreAccess::ReadOnlyFolder, resultCode);
  LayoutState state = LayoutState::Empty;
  StoredRows rows;
  if (resultCode != SQLITE_OK || readAll(db.get(), state, rows)) {
    return std::nullopt;
  }
  return failed({OpenOutcome::ReadOnly, {}, SQLITE_OK}, std::move(rows));
}

bool PrefDatabase::holdsOtherData(const std::filesystem::path& path) {
  int resultCode = SQLITE_OK;
  DatabaseHandle db = connect(path, StoreAccess::ReadOnlyFolder, resultCode);
  int64_t tables = 0;
  int64_t prefsTables = 0;
  if (resultCode != SQLITE_OK ||
      queryInt(db.get(), "SELECT count(*) FROM sqlite_master WHERE type = 'table'", tables) ||
      queryInt(db.get(),
               "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'prefs'",
               prefsTables)) {
    return false;
  }
  return tables > 0 && prefsTables == 0;
}

PrefDatabase::PrefDatabase(DatabaseHandle db, StatementHandle writeRow, StatementHandle deleteRows)
    : db_(std::move(db)), writeRow_(std::move(writeRow)), deleteRows_(std::move(deleteRows)) {}

std::optional<std::string> PrefDatabase::write(std::string_view key, int32_t value) {
  if (auto missing = fileMissing()) {
    return missing;
  }
  return writeValue(key, PrefValue(value));
}

std::optional<std::string> PrefDatabase::write(std::string_view key, std::string_view value) {
  if (auto missing = fileMissing()) {
    return missing;
  }
  return writeValue(key, PrefValue(std::string(value)));
}

std::optional<std::string> PrefDatabase::eraseAll() {
  if (auto missing = fileMissing()) {
    return missing;
  }
  // A single DELETE is its own transaction: either every key goes or none does.
  return finish(deleteRows_.get());
}

std::optional<std::string> PrefDatabase::writeAll(const PrefMap& values) {
  if (auto missing = fileMissing()) {
    return missing;
  }
  if (auto problem = runSql(db_.get(), "BEGIN IMMEDIATE", "starting a transaction")) {
    return problem->reason;
  }
  std::optional<std::string> failure;
  for (auto entry = values.begin(); entry != values.end() && !failure; ++entry) {
    failure = writeValue(entry->first, entry->second);
  }
  if (!failure) {
    if (auto problem = runSql(db_.get(), "COMMIT", "committing")) {
      failure = problem->reason;
    }
  }
  if (failure) {
    sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
  }
  return failure;
}

std::optional<std::string> PrefDatabase::writeValue(std::string_view key, const PrefValue& value) {
  sqlite3_stmt* statement = writeRow_.get();
  bindText(statement, 1, key);
  if (const int32_t* number = std::get_if<int32_t>(&value)) {
    sqlite3_bind_int64(statement, 2, kIntKind);
    sqlite3_bind_int64(statement, 3, *number);
    sqlite3_bind_null(statement, 4);
  } else {
    sqlite3_bind_int64(statement, 2, kStringKind);
    sqlite3_bind_null(statement, 3);
    bindText(statement, 4, std::get<std::string>(value));
  }
  return finish(statement);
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
