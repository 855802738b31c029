#include "engine/prefs/sqlite_pref_store.h"

#include <spdlog/spdlog.h>

#include <chrono>
#include <utility>

#include "engine/prefs/broken_file.h"
#include "engine/prefs/pref_database.h"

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

std::unique_ptr<SqlitePrefStore> memoryOnly(const std::filesystem::path& path, PrefMap contents,
                                            std::string notice) {
  spdlog::error("{}", notice);
  return std::make_unique<SqlitePrefStore>(path, nullptr, std::move(contents), std::move(notice));
}

std::unique_ptr<SqlitePrefStore> storeFrom(const std::filesystem::path& path,
                                           DatabaseOpening opening, std::string notice) {
  if (opening.outcome != OpenOutcome::Opened) {
    return memoryOnly(path, std::move(opening.contents), memoryOnlyNotice(path, opening.reason));
  }
  return std::make_unique<SqlitePrefStore>(path, std::move(opening.database),
                                           std::move(opening.contents), std::move(notice));
}

std::unique_ptr<SqlitePrefStore> replaceBrokenFile(const std::filesystem::path& path,
                                                   const std::string& reason) {
  MovedAside moved = moveBrokenFileAside(path, std::chrono::system_clock::now());
  if (!moved.newPath) {
    return memoryOnly(path, {},
                      fmt::format("preference store {} is not readable ({}) and could not be set "
                                  "aside ({}); progress will not be saved this session",
                                  path.string(), oneLine(reason), oneLine(moved.failure)));
  }
  std::string notice =
      fmt::format("preference store {} was not readable ({}); kept it as {} and started afresh",
                  path.string(), oneLine(reason), moved.newPath->string());
  spdlog::warn("{}", notice);
  return storeFrom(path, PrefDatabase::open(path), std::move(notice));
}

}  // namespace

std::unique_ptr<SqlitePrefStore> SqlitePrefStore::open(const std::filesystem::path& path) {
  DatabaseOpening opening = PrefDatabase::open(path);
  if (opening.outcome == OpenOutcome::NotAStore) {
    return replaceBrokenFile(path, opening.reason);
  }
  return storeFrom(path, std::move(opening), {});
}

SqlitePrefStore::SqlitePrefStore(std::filesystem::path path, std::unique_ptr<PrefDatabase> database,
                                 PrefMap contents, std::string notice)
    : path_(std::move(path)),
      database_(std::move(database)),
      current_(contents),
      saved_(database_ ? std::move(contents) : PrefMap{}),
      notice_(std::move(notice)) {}

SqlitePrefStore::~SqlitePrefStore() = default;

int32_t SqlitePrefStore::getInt(std::string_view key, int32_t fallback) const {
  return intOr(current_, key, fallback);
}

std::string SqlitePrefStore::getString(std::string_view key, std::string_view fallback) const {
  return stringOr(current_, key, fallback);
}

void SqlitePrefStore::setInt(std::string_view key, int32_t value) {
  assign(current_, key, value);
  if (!database_ || holdsInt(saved_, key, value)) {
    return;
  }
  if (auto failure = database_->write(key, value)) {
    reportFailedWrite(key, *failure);
    return;
  }
  assign(saved_, key, value);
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
  assign(saved_, key, std::string(value));
}

void SqlitePrefStore::eraseAll() {
  current_.clear();
  if (!database_) {
    return;
  }
  if (auto failure = database_->eraseAll()) {
    spdlog::error("could not erase the preferences in {}: {}; they will be back next session",
                  path_.string(), oneLine(*failure));
    return;
  }
  saved_.clear();
}

bool SqlitePrefStore::hasKey(std::string_view key) const {
  return current_.find(key) != current_.end();
}

void SqlitePrefStore::reportFailedWrite(std::string_view key, const std::string& reason) const {
  spdlog::error("could not save preference '{}' to {}: {}; the new value lasts only this session",
                oneLine(key), path_.string(), oneLine(reason));
}

}  // namespace bd::prefs
