/*
 * Runs a group of reads and writes as one transaction, on memory when there is no database and
 * otherwise in the file. What the file reported is then copied into both maps.
 */
#include <spdlog/spdlog.h>

#include "engine/prefs/pref_database.h"
#include "engine/prefs/sqlite_pref_store.h"
#include "engine/prefs/storage_sync.h"

namespace bd::prefs {
namespace {

void forgetKey(PrefMap& values, std::string_view key) {
  if (auto found = values.find(key); found != values.end()) {
    values.erase(found);
  }
}

}  // namespace

TransactionResult SqlitePrefStore::transact(const TransactionWork& work) {
  if (!database_) {
    return transactInMemory(current_, work);
  }
  FileTransaction outcome = database_->transact(work);
  if (outcome.result == TransactionResult::Failed) {
    spdlog::error("could not save to {}: {}; the change was not made", path_.string(),
                  outcome.failure);
    return outcome.result;
  }
  // Every result but Failed gets here, so values read from the file reach memory even when nothing
  // was committed.
  takeIn(outcome);
  if (outcome.result == TransactionResult::Committed && !outcome.written.empty()) {
    storageWritten();
  }
  return outcome.result;
}

// Another copy of the game may have changed what was read: memory follows the file.
void SqlitePrefStore::takeIn(const FileTransaction& outcome) {
  for (const std::string& key : outcome.readAbsent) {
    forgetKey(current_, key);
    forgetKey(saved_, key);
  }
  // Written values come second so they win: a key read as 3 and written as 4 ends as 4.
  for (const PrefMap* values : {&outcome.read, &outcome.written}) {
    for (const auto& [key, value] : *values) {
      assign(current_, key, value);
      assign(saved_, key, value);
    }
  }
}

}  // namespace bd::prefs
