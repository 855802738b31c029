#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs/pref_map.h"
#include "engine/prefs/pref_store.h"
#include "engine/prefs/store_access.h"

namespace bd::prefs {

class PrefDatabase;
struct FileTransaction;

// The saved game on disk. Reads come from memory; every changing write is committed at once.
// Not thread-safe: the game touches it from one thread.
class SqlitePrefStore final : public PrefStore {
 public:
  // Opens (creating folders and file as needed) the store at `path`. Never fails: a damaged file
  // is set aside for a fresh one that keeps every row that still reads, and a file that cannot
  // be written is read and the changes kept in memory.
  static std::unique_ptr<SqlitePrefStore> open(const std::filesystem::path& path);
  // The same with the access given instead of asked of the file system.
  static std::unique_ptr<SqlitePrefStore> open(const std::filesystem::path& path,
                                               StoreAccess access);

  // Use open(); `database` may be null for a store that only lives in memory.
  SqlitePrefStore(std::filesystem::path path, std::unique_ptr<PrefDatabase> database,
                  PrefMap contents, std::string notice);
  ~SqlitePrefStore() override;

  int32_t getInt(std::string_view key, int32_t fallback = 0) const override;
  std::string getString(std::string_view key, std::string_view fallback = {}) const override;
  void setInt(std::string_view key, int32_t value) override;
  void setString(std::string_view key, std::string_view value) override;
  void eraseAll() override;
  TransactionResult transact(const TransactionWork& work) override;
  bool hasKey(std::string_view key) const override;

  // False when this session's progress will not reach the file.
  bool savesToDisk() const { return database_ != nullptr; }
  // The line logged about trouble while opening (file set aside, memory only); empty if none.
  const std::string& notice() const { return notice_; }
  StoreCondition condition() const override { return {keptAside_, !savesToDisk()}; }
  // The file that was at this store's path did not read and now lies under another name.
  void markKeptAside() { keptAside_ = true; }

 private:
  void reportFailedWrite(std::string_view key, const std::string& reason) const;
  // Takes what a transaction read in the file and what it wrote there as the store's own.
  void takeIn(const FileTransaction& outcome);

  std::filesystem::path path_;
  std::unique_ptr<PrefDatabase> database_;
  PrefMap current_;
  // What the file is known to hold, so a value that failed to save is retried when set again.
  PrefMap saved_;
  std::string notice_;
  bool keptAside_ = false;
};

}  // namespace bd::prefs
