/*
 * Opens the saved game, chooses what to do when it does not read or cannot be written, and then
 * serves reads from memory while writing changes through to the file. An opening that is not a
 * store is first tried without its journal, then set aside for a fresh file; other openings go
 * straight to storeFrom. A store without a database still works, but only for the session. Two
 * maps carry the state: current_ is what the game sees, and saved_ is what the file is known to
 * hold, which lets the setters skip writes that would change nothing.
 */
#include "engine/prefs/sqlite_pref_store.h"

#include <spdlog/spdlog.h>

#include <chrono>
#include <utility>

#include "engine/prefs/broken_file.h"
#include "engine/prefs/pref_database.h"
#include "engine/prefs/storage_sync.h"

namespace bd::prefs {
namespace {

// SQLite's integrity report and the keys themselves may hold line breaks; a log entry must not.
std::string oneLine(std::string_view text) {
  std::string flat(text);
  for (char& character : flat) {
    if (character == '\n' || character == '\r') {
      character = ' ';
    }
  }
  return flat;
}

std::string memoryOnlyNotice(const std::filesystem::path& path, std::string_view reason) {
  return fmt::format("cannot save preferences to {} ({}); progress will not be saved this session",
                     path.string(), oneLine(reason));
}

// A file with thousands of bad rows must still make one readable line.
constexpr size_t kRowsNamed = 10;

// The null database is what makes the store memory only: the setters stop after updating current_,
// and savesToDisk() answers false. The contents still seed the session.
std::unique_ptr<SqlitePrefStore> memoryOnly(const std::filesystem::path& path, PrefMap contents,
                                            std::string notice) {
  spdlog::error("{}", notice);
  return std::make_unique<SqlitePrefStore>(path, nullptr, std::move(contents), std::move(notice));
}

std::unique_ptr<SqlitePrefStore> readOnly(const std::filesystem::path& path,
                                          DatabaseOpening opening) {
  std::string notice = fmt::format(
      "preference store {} cannot be written ({}): its saved game was read, but progress will "
      "not be saved this session",
      path.string(), oneLine(opening.reason));
  spdlog::warn("{}", notice);
  return std::make_unique<SqlitePrefStore>(path, nullptr, std::move(opening.contents),
                                           std::move(notice));
}

// The given `notice` is kept only when the database opened. The other outcomes build and log their
// own from `opening.reason`.
std::unique_ptr<SqlitePrefStore> storeFrom(const std::filesystem::path& path,
                                           DatabaseOpening opening, std::string notice) {
  if (opening.outcome == OpenOutcome::ReadOnly) {
    return readOnly(path, std::move(opening));
  }
  if (opening.outcome != OpenOutcome::Opened) {
    return memoryOnly(path, std::move(opening.contents), memoryOnlyNotice(path, opening.reason));
  }
  return std::make_unique<SqlitePrefStore>(path, std::move(opening.database),
                                           std::move(opening.contents), std::move(notice));
}

// Why the file did not read, with the rows dropped when only some did not.
std::string whatDidNotRead(const DatabaseOpening& broken) {
  std::string text = oneLine(broken.reason);
  for (size_t index = 0; index < broken.droppedRows.size() && index < kRowsNamed; ++index) {
    text += (index == 0 ? ": " : "; ") + oneLine(broken.droppedRows[index]);
  }
  if (broken.droppedRows.size() > kRowsNamed) {
    text += fmt::format("; and {} more", broken.droppedRows.size() - kRowsNamed);
  }
  return text;
}

std::string keysCount(const PrefMap& keys) {
  return fmt::format("{} {}", keys.size(), keys.size() == 1 ? "key" : "keys");
}

std::string notSetAsideNotice(const std::filesystem::path& path, const DatabaseOpening& broken,
                              std::string_view failure) {
  if (broken.contents.empty()) {
    return fmt::format(
        "preference store {} is not readable ({}) and could not be set aside ({}); progress "
        "will not be saved this session",
        path.string(), whatDidNotRead(broken), oneLine(failure));
  }
  return fmt::format(
      "preference store {} is not readable in full ({}) and could not be set aside ({}); "
      "playing from the {} that read, but progress will not be saved this session",
      path.string(), whatDidNotRead(broken), oneLine(failure), keysCount(broken.contents));
}

std::string setAsideNotice(const std::filesystem::path& path, const DatabaseOpening& broken,
                           const std::filesystem::path& aside) {
  if (broken.contents.empty()) {
    return fmt::format(
        "preference store {} was not readable ({}); kept it as {} and started afresh",
        path.string(), whatDidNotRead(broken), aside.string());
  }
  return fmt::format(
      "preference store {} was not readable in full ({}); kept it as {} and carried the {} that "
      "read into a fresh store",
      path.string(), whatDidNotRead(broken), aside.string(), keysCount(broken.contents));
}

// Over whatever another copy of the game may have saved in the fresh file first, as writeAll did.
void carryOver(PrefMap& into, PrefMap salvaged) {
  for (auto& [key, value] : salvaged) {
    assign(into, key, std::move(value));
  }
}

// The fresh store at `path` holding what could be read of the file now kept at `aside`.
std::unique_ptr<SqlitePrefStore> freshStoreWith(const std::filesystem::path& path, PrefMap salvaged,
                                                const std::filesystem::path& aside,
                                                std::string notice) {
  // The broken file has been moved away by now, so the access is asked again for the path as it
  // stands.
  DatabaseOpening fresh = PrefDatabase::open(path, storeAccessFor(path));
  // Either there is no usable database to write to or there is nothing to write. What was salvaged
  // still goes into the contents, so storeFrom can play from it even without a database.
  if (fresh.outcome != OpenOutcome::Opened || salvaged.empty()) {
    carryOver(fresh.contents, std::move(salvaged));
    return storeFrom(path, std::move(fresh), std::move(notice));
  }
  // The file is written before the maps are merged: carryOver moves the values out of `salvaged`,
  // and the contents given to an opened store also become its saved_, which must not claim rows
  // the file lacks.
  if (auto failure = fresh.database->writeAll(salvaged)) {
    std::string failed = fmt::format(
        "could not carry the {} that read into the fresh preference store {} ({}); they are kept "
        "in {}, and progress will not be saved this session",
        keysCount(salvaged), path.string(), oneLine(*failure), aside.string());
    // Only the salvaged values are played from here; the fresh database is closed on return.
    return memoryOnly(path, std::move(salvaged), std::move(failed));
  }
  carryOver(fresh.contents, std::move(salvaged));
  return storeFrom(path, std::move(fresh), std::move(notice));
}

std::unique_ptr<SqlitePrefStore> replaceBrokenFile(const std::filesystem::path& path,
                                                   DatabaseOpening broken, StoreAccess access) {
  // A folder that takes no writes cannot take a rename either: leave the file as it lies.
  MovedAside moved = access == StoreAccess::ReadOnlyFolder
                         ? MovedAside{std::nullopt, readOnlyReason(path, access)}
                         : moveBrokenFileAside(path, std::chrono::system_clock::now());
  if (!moved.newPath) {
    // Built before the contents are moved into the store, because the notice counts the keys in
    // them.
    std::string notice = notSetAsideNotice(path, broken, moved.failure);
    return memoryOnly(path, std::move(broken.contents), std::move(notice));
  }
  std::string notice = setAsideNotice(path, broken, *moved.newPath);
  spdlog::warn("{}", notice);
  std::unique_ptr<SqlitePrefStore> fresh =
      freshStoreWith(path, std::move(broken.contents), *moved.newPath, std::move(notice));
  // Marked whatever kind of store came back, so condition() can report a file kept aside and a
  // session that does not save at the same time.
  fresh->markKeptAside();
  return fresh;
}

std::string journalAsideNotice(const std::filesystem::path& path, const DatabaseOpening& broken,
                               const std::filesystem::path& aside) {
  return fmt::format(
      "preference store {} did not read with the journal beside it ({}), but reads whole without "
      "it: kept the journal as {} and read the saved game",
      path.string(), whatDidNotRead(broken), aside.string());
}

// A -wal that breaks a file which reads whole alone (another database's journal, or one gone bad)
// costs only that journal: it is set aside by itself and the saved game read. Null when the file
// does not read alone, so the whole store is set aside as any broken one.
std::unique_ptr<SqlitePrefStore> withoutBadJournal(const std::filesystem::path& path,
                                                   const DatabaseOpening& broken,
                                                   StoreAccess access) {
  // Tried before anything is moved, so a journal that is not the cause stays with its file and
  // both are set aside together.
  std::optional<DatabaseOpening> alone = PrefDatabase::readWithoutJournal(path);
  if (!alone) {
    return nullptr;
  }
  MovedAside moved = access == StoreAccess::ReadOnlyFolder
                         ? MovedAside{std::nullopt, readOnlyReason(path, access)}
                         : moveJournalAside(path, std::chrono::system_clock::now());
  if (!moved.newPath) {
    // Nothing could be moved: play from the file alone, and leave everything as it lies.
    alone->reason = fmt::format("its journal does not fit it ({}) and could not be set aside: {}",
                                whatDidNotRead(broken), moved.failure);
    return readOnly(path, std::move(*alone));
  }
  std::string notice = journalAsideNotice(path, broken, *moved.newPath);
  spdlog::warn("{}", notice);
  // A normal open now that the journal is out of the way. Its result, not `alone`, becomes the
  // store, so the session can save if the access allows it.
  DatabaseOpening reopened = PrefDatabase::open(path, access);
  // The file can still turn out not to be a store. It is replaced here, and because the result is
  // not null, open() does not replace it a second time.
  if (reopened.outcome == OpenOutcome::NotAStore) {
    return replaceBrokenFile(path, std::move(reopened), access);
  }
  return storeFrom(path, std::move(reopened), std::move(notice));
}

}  // namespace

std::unique_ptr<SqlitePrefStore> SqlitePrefStore::open(const std::filesystem::path& path) {
  return open(path, storeAccessFor(path));
}

std::unique_ptr<SqlitePrefStore> SqlitePrefStore::open(const std::filesystem::path& path,
                                                       StoreAccess access) {
  DatabaseOpening opening = PrefDatabase::open(path, access);
  if (opening.outcome == OpenOutcome::NotAStore) {
    // Rows that do not read are damage within the table, which the salvage handles.
    auto store = opening.droppedRows.empty() ? withoutBadJournal(path, opening, access) : nullptr;
    if (store) {
      return store;
    }
    return replaceBrokenFile(path, std::move(opening), access);
  }
  return storeFrom(path, std::move(opening), {});
}

// The order of the members in the class matters here. database_ is set before saved_ tests it, and
// current_ copies `contents` before saved_ moves from it. Without a database saved_ stays empty,
// since nothing is known to be in a file.
SqlitePrefStore::SqlitePrefStore(std::filesystem::path path, std::unique_ptr<PrefDatabase> database,
                                 PrefMap contents, std::string notice)
    : path_(std::move(path)),
      database_(std::move(database)),
      current_(contents),
      saved_(database_ ? std::move(contents) : PrefMap{}),
      notice_(std::move(notice)) {}

// Defined here, where PrefDatabase is a complete type; the header only declares it, and unique_ptr
// needs the whole type to delete it.
SqlitePrefStore::~SqlitePrefStore() = default;

int32_t SqlitePrefStore::getInt(std::string_view key, int32_t fallback) const {
  return intOr(current_, key, fallback);
}

std::string SqlitePrefStore::getString(std::string_view key, std::string_view fallback) const {
  return stringOr(current_, key, fallback);
}

void SqlitePrefStore::setInt(std::string_view key, int32_t value) {
  // Memory changes first, so the game reads the new value back even when the write below fails.
  assign(current_, key, value);
  // If setting 5 fails to save, saved_ does not get the 5, and setting 5 again tries the file
  // again. Once it is saved, a further 5 returns here without a write.
  if (!database_ || holdsInt(saved_, key, value)) {
    return;
  }
  if (auto failure = database_->write(key, value)) {
    reportFailedWrite(key, *failure);
    return;
  }
  assign(saved_, key, value);
  storageWritten();
}

void SqlitePrefStore::setString(std::string_view key, std::string_view value) {
  assign(current_, key, std::string(value));
  if (!database_ || holdsString(saved_, key, value)) {
    return;
  }
  if (auto failure = database_->write(key, value)) {
    reportFailedWrite(key, *failure);
    return;
  }
  // Recorded only after the write succeeded; doing it earlier would make a later retry of the same
  // value look unnecessary.
  assign(saved_, key, std::string(value));
  storageWritten();
}

void SqlitePrefStore::eraseAll() {
  current_.clear();
  if (!database_) {
    return;
  }
  // On failure saved_ keeps its entries because the file still has those rows. Memory is already
  // empty, so the keys are gone for this session only.
  if (auto failure = database_->eraseAll()) {
    spdlog::error("could not erase the preferences in {}: {}; they will be back next session",
                  path_.string(), oneLine(*failure));
    return;
  }
  saved_.clear();
  storageWritten();
}

bool SqlitePrefStore::hasKey(std::string_view key) const {
  return current_.find(key) != current_.end();
}

void SqlitePrefStore::reportFailedWrite(std::string_view key, const std::string& reason) const {
  spdlog::error("could not save preference '{}' to {}: {}; the new value lasts only this session",
                oneLine(key), path_.string(), oneLine(reason));
}

}  // namespace bd::prefs
