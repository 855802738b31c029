#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/pref_map.h"
#include "engine/prefs/pref_transaction.h"
#include "engine/prefs/sqlite_support.h"
#include "engine/prefs/store_access.h"

namespace bd::prefs {

class PrefDatabase;

// What a transaction of the file came to, with what it read there.
struct FileTransaction {
  TransactionResult result = TransactionResult::Failed;
  std::string failure;                  // why, when it Failed
  PrefMap read;                         // the keys it read that held a value, as the file held them
  std::vector<std::string> readAbsent;  // the keys it read that the file did not hold
  PrefMap written;                      // what it committed
};

struct DatabaseOpening {
  std::unique_ptr<PrefDatabase> database;  // set only when `outcome` is Opened
  OpenOutcome outcome = OpenOutcome::CannotOpen;
  std::string reason;
  // Also filled when the file is ReadOnly, so play can go on from it, and with the rows that
  // read when others did not.
  PrefMap contents;
  std::vector<std::string> droppedRows;  // rows that did not read: each names its key and why
};

// The file side of a store: one SQLite connection and the statements kept for its life.
class PrefDatabase {
 public:
  // With any access but ReadWrite the file is only read, and nothing is made beside it.
  // A file that cannot take writes now (a full disk, a -wal that is a link or a folder) is read
  // all the same, through a private copy when writes wait in its -wal, and comes back ReadOnly.
  static DatabaseOpening open(const std::filesystem::path& path, StoreAccess access);
  // The file read without its -wal, when a -wal holds frames and the file alone reads whole
  // (outcome ReadOnly, with every row); nothing otherwise. Nothing is written or made.
  static std::optional<DatabaseOpening> readWithoutJournal(const std::filesystem::path& path);
  // True when `path` reads, with no lock taken and nothing made beside it, as an SQLite database
  // that has tables but none named 'prefs': another program's data, not a saved game. False too
  // when it does not read at all, which only opening it can tell apart from damage.
  static bool holdsOtherData(const std::filesystem::path& path);

  PrefDatabase(DatabaseHandle db, StatementHandle writeRow, StatementHandle deleteRows);

  // Each returns why the change did not reach the file, or nothing once it is committed.
  std::optional<std::string> write(std::string_view key, int32_t value);
  std::optional<std::string> write(std::string_view key, std::string_view value);
  std::optional<std::string> eraseAll();
  // All of `values` in one transaction: either every one is committed or none is.
  std::optional<std::string> writeAll(const PrefMap& values);
  // Runs `work` inside one write transaction of the file: no other copy of the game can change
  // the file between its reads and its writes.
  FileTransaction transact(const TransactionWork& work);

 private:
  std::optional<std::string> fileMissing();
  std::optional<std::string> finish(sqlite3_stmt* statement);
  std::optional<std::string> writeValue(std::string_view key, const PrefValue& value);

  DatabaseHandle db_;  // declared first so it is closed after the statements are finalized
  StatementHandle writeRow_;
  StatementHandle deleteRows_;
};

}  // namespace bd::prefs
