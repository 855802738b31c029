/*
 * Checks how SqlitePrefStore reads a saved game it may not write, and how storeAccessFor judges
 * what may be written. Some tests pass StoreAccess::ReadOnlyFolder themselves, which leaves the
 * real folder writable so that stray files would show. Others take write permission away on disk
 * and hold a PermissionsBind, so that root is refused as well. The store tests open a prepared
 * file, read it, and check the log or the files afterwards; changes made meanwhile last only for
 * the session.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "engine/prefs/sqlite_pref_store.h"
#include "engine/prefs/store_access.h"
#include "prefs_test_support.h"

namespace bd::prefs {
namespace {

using testing::CapturedLog;
using testing::PermissionsBind;
using testing::RawDatabase;
using testing::readBytes;
using testing::TempFolder;

// The fixture does not create folder(): a writable open makes it, while tests that start with
// RawDatabase or with no saved game call create_directories first.
class ReadOnlyStore : public ::testing::Test {
 protected:
  // Characters a URI would read as its own, so the file must be named byte for byte.
  std::filesystem::path folder() const { return folder_ / "saves ?#%41 x"; }
  std::filesystem::path storePath() const { return folder() / "prefs.sqlite3"; }

  // A set, because the order of a directory listing is unspecified. The folder must exist, or
  // directory_iterator throws.
  std::set<std::string> filesInFolder() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder())) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

  // Counts every line since the fixture was built, so an earlier writable session in the same test
  // must have logged nothing.
  void expectOneLineSaying(const std::string& what) const {
    ASSERT_EQ(log_.lines().size(), 1u);
    std::string line = log_.lines()[0];
    EXPECT_NE(line.find(storePath().string()), std::string::npos) << line;
    EXPECT_NE(line.find(what), std::string::npos) << line;
    EXPECT_NE(line.find("will not be saved"), std::string::npos) << line;
  }

  TempFolder folder_;
  CapturedLog log_;
};

TEST_F(ReadOnlyStore, AFolderThatTakesNoWritesIsReadAsItLiesAndSaidOnce) {
  {
    // This writable session ends with its scope, which folds the journal in, so the read-only open
    // below finds the whole game in one file.
    auto store = SqlitePrefStore::open(storePath());
    store->setInt("prefMoney", 1200);
    store->setString("Des", "End");
  }
  std::set<std::string> before = filesInFolder();
  std::string bytes = readBytes(storePath());

  auto store = SqlitePrefStore::open(storePath(), StoreAccess::ReadOnlyFolder);
  EXPECT_FALSE(store->savesToDisk());
  EXPECT_TRUE(store->condition().notSaving);
  EXPECT_FALSE(store->condition().keptAside);
  EXPECT_EQ(store->getInt("prefMoney"), 1200);
  EXPECT_EQ(store->getString("Des"), "End");
  // Fifty writes that cannot be saved must not bring fifty warnings; the single line expected
  // below covers them all.
  for (int step = 0; step < 50; ++step) {
    store->setInt("prefMoney", step);
  }
  store->eraseAll();
  store->setString("Des", "x");
  // After the erase this value can only come from memory, since the file still says "End".
  EXPECT_EQ(store->getString("Des"), "x");
  store.reset();

  EXPECT_EQ(filesInFolder(), before) << "something was made beside the file";
  EXPECT_EQ(readBytes(storePath()), bytes);
  expectOneLineSaying(folder().string());
  // The captured pattern is "%l %v", so a line starts with its level and a space.
  EXPECT_EQ(log_.lines()[0].rfind("warning ", 0), 0u) << log_.lines()[0];
}

TEST_F(ReadOnlyStore, WritesWaitingInTheWalAreReadToo) {
  TempFolder copy;
  {
    auto store = SqlitePrefStore::open(storePath());
    store->setInt("prefMoney", 1200);
    // Copied while the store is open, as a crash would leave it: the last write is in the -wal.
    for (std::string suffix : {"", "-wal", "-shm"}) {
      // The -shm goes along here, unlike in the fixture below, so SQLite finds the index it needs
      // to read the -wal where it lies.
      std::filesystem::copy_file(storePath().string() + suffix,
                                 copy.path() / ("prefs.sqlite3" + suffix));
    }
  }
  // An empty -wal would mean that 1200 was already in the main file, and the test would prove
  // nothing about waiting writes.
  ASSERT_GT(std::filesystem::file_size(copy / "prefs.sqlite3-wal"), 0u);

  auto store = SqlitePrefStore::open(copy / "prefs.sqlite3", StoreAccess::ReadOnlyFolder);
  EXPECT_EQ(store->getInt("prefMoney"), 1200);
  EXPECT_FALSE(store->savesToDisk());
}

// A saved game left by a crash in a folder that takes no writes: its last writes wait in the -wal
// and there is no -shm, which SQLite cannot read in place.
class PendingWalInLockedFolder : public ReadOnlyStore {
 protected:
  void SetUp() override {
    {
      auto store = SqlitePrefStore::open(storePath());
      store->setInt("prefMoney", 1200);
      store->setString("Des", "End");
      // Both files are copied while the store is open, since closing it would empty the journal
      // into the original. The -shm is left out on purpose.
      std::filesystem::copy_file(storePath(), locked_ / "prefs.sqlite3");
      std::filesystem::copy_file(storePath().string() + "-wal", locked_ / "prefs.sqlite3-wal");
    }
    ASSERT_GT(std::filesystem::file_size(locked_ / "prefs.sqlite3-wal"), 0u);
    before_ = {readBytes(locked_ / "prefs.sqlite3"), readBytes(locked_ / "prefs.sqlite3-wal")};
    // Comes last, because the copies could not be put into the folder afterwards. TempFolder's
    // destructor gives the owner's rights back before it removes the folder.
    std::filesystem::permissions(locked_.path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
  }

  // TempFolder asks temp_directory_path, which reads TMPDIR, so a value left over would send later
  // tests to a folder that is gone. A variable that was unset is unset again, not set to something
  // empty.
  void TearDown() override {
    if (previousTemp_) {
      setenv("TMPDIR", previousTemp_->c_str(), 1);
    } else {
      unsetenv("TMPDIR");
    }
  }

  // The copy is made under `folder`, so the test can see that nothing stays there.
  void useTempFolder(const std::filesystem::path& folder) { setenv("TMPDIR", folder.c_str(), 1); }

  void expectOriginalUntouched() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(locked_.path())) {
      names.insert(entry.path().filename().string());
    }
    EXPECT_EQ(names, (std::set<std::string>{"prefs.sqlite3", "prefs.sqlite3-wal"}));
    EXPECT_EQ(readBytes(locked_ / "prefs.sqlite3"), before_.first);
    EXPECT_EQ(readBytes(locked_ / "prefs.sqlite3-wal"), before_.second);
  }

  // Copies the text at once, because a later setenv may invalidate the pointer getenv returned.
  static std::optional<std::string> tempSetting() {
    const char* value = std::getenv("TMPDIR");
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
  }

  // Read while the fixture is constructed, before a test can change TMPDIR; locked_ and temp_ are
  // thus made under the original setting too.
  std::optional<std::string> previousTemp_ = tempSetting();
  TempFolder locked_;
  TempFolder temp_;
  std::pair<std::string, std::string> before_;
};

TEST_F(PendingWalInLockedFolder, IsReadThroughACopyThatIsRemovedAfterwards) {
  useTempFolder(temp_.path());
  // No access is passed to open below, so the refusal has to come from the disk. It lasts until
  // the end of the body, so the store is opened, used and closed under it.
  PermissionsBind asForAPlayer;
  ASSERT_TRUE(asForAPlayer.holds()) << "root's power over file permissions stayed";

  auto store = SqlitePrefStore::open(locked_ / "prefs.sqlite3");
  EXPECT_FALSE(store->savesToDisk());
  EXPECT_EQ(store->getInt("prefMoney"), 1200);
  EXPECT_EQ(store->getString("Des"), "End");
  // Asked while the store is still open: the copy has to be gone once its rows are in memory, not
  // only after closing.
  EXPECT_TRUE(std::filesystem::is_empty(temp_.path())) << "the copy stayed behind";
  store->setInt("prefMoney", 5);
  EXPECT_EQ(store->getInt("prefMoney"), 5);
  store.reset();

  expectOriginalUntouched();
  ASSERT_EQ(log_.lines().size(), 1u);
  const std::string line = log_.lines()[0];
  EXPECT_EQ(line.rfind("warning ", 0), 0u) << line;
  EXPECT_NE(line.find(locked_.path().string() + " cannot be written"), std::string::npos) << line;
  EXPECT_NE(line.find("will not be saved"), std::string::npos) << line;
}

TEST_F(PendingWalInLockedFolder, WithoutATempFolderItIsSaidAndNothingIsLost) {
  // This folder is never made, so there is nowhere to put the copy that reading the waiting writes
  // needs.
  useTempFolder(temp_ / "not-there");
  PermissionsBind asForAPlayer;
  ASSERT_TRUE(asForAPlayer.holds()) << "root's power over file permissions stayed";

  auto store = SqlitePrefStore::open(locked_ / "prefs.sqlite3");
  EXPECT_FALSE(store->savesToDisk());
  // 0 is what a missing key gives. The saved 1200 is not lost, as the untouched -wal checked below
  // still holds it.
  EXPECT_EQ(store->getInt("prefMoney"), 0);
  store.reset();

  expectOriginalUntouched();
  ASSERT_EQ(log_.lines().size(), 1u);
  const std::string line = log_.lines()[0];
  EXPECT_NE(line.find("waiting in the -wal cannot be read"), std::string::npos) << line;
  EXPECT_NE(line.find(locked_.path().string() + " cannot be written"), std::string::npos) << line;
  EXPECT_NE(line.find("will not be saved"), std::string::npos) << line;
}

TEST_F(ReadOnlyStore, NoSavedGameYetInAFolderThatTakesNoWrites) {
  std::filesystem::create_directories(folder());

  auto store = SqlitePrefStore::open(storePath(), StoreAccess::ReadOnlyFolder);
  EXPECT_FALSE(store->savesToDisk());
  EXPECT_EQ(store->getInt("prefMoney"), 0);
  // Opening must not leave an empty database behind where there was none.
  EXPECT_TRUE(filesInFolder().empty());
  expectOneLineSaying("no saved game yet");
}

TEST_F(ReadOnlyStore, RowsThatDoNotReadAreDroppedAndTheFileLeftAsItLies) {
  std::filesystem::create_directories(folder());
  // The connection is a temporary, closed before the bytes are read. 5000000000 fits SQLite's
  // 64-bit integers but not int32_t, whose largest value is 2147483647.
  RawDatabase(storePath())
      .exec(
          "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL,"
          " ival INTEGER, sval TEXT); PRAGMA user_version = 1;"
          "INSERT INTO prefs VALUES('prefMoney', 1, 1200, NULL);"
          "INSERT INTO prefs VALUES('coins', 1, 5000000000, NULL);");
  std::set<std::string> before = filesInFolder();
  std::string bytes = readBytes(storePath());

  auto store = SqlitePrefStore::open(storePath(), StoreAccess::ReadOnlyFolder);
  EXPECT_FALSE(store->savesToDisk());
  EXPECT_EQ(store->getInt("prefMoney"), 1200);
  // The row is dropped from memory only. Where writes are allowed, such a row has the whole file
  // set aside and a fresh one made, which the comparisons below rule out here.
  EXPECT_FALSE(store->hasKey("coins"));

  EXPECT_EQ(filesInFolder(), before);
  EXPECT_EQ(readBytes(storePath()), bytes);
  expectOneLineSaying("'coins'");
}

TEST_F(ReadOnlyStore, AccessIsAskedWithTheRightsThePlayerHas) {
  std::filesystem::path lockedFolder = folder_ / "locked";
  std::filesystem::path lockedFile = folder_ / "locked-file.sqlite3";
  std::filesystem::create_directories(lockedFolder);
  // Only the permissions are asked about, so this need not be a database.
  testing::writeBytes(lockedFile, "");
  std::filesystem::permissions(lockedFolder, std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::remove);
  std::filesystem::permissions(lockedFile, std::filesystem::perms::owner_read);
  PermissionsBind asForAPlayer;
  ASSERT_TRUE(asForAPlayer.holds()) << "root's power over file permissions stayed";

  struct Case {
    std::filesystem::path file;
    StoreAccess expected;
  };
  // The second path has two folders still to be made and counts as writable, because they can be
  // made under folder_. The third is a read-only file in a writable folder. The fourth names a
  // file that does not exist, so the answer has to come from its folder.
  const Case cases[] = {
      {folder_ / "prefs.sqlite3", StoreAccess::ReadWrite},
      {folder_ / "not" / "made" / "yet.sqlite3", StoreAccess::ReadWrite},
      {lockedFile, StoreAccess::ReadOnly},
      {lockedFolder / "prefs.sqlite3", StoreAccess::ReadOnlyFolder},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(storeAccessFor(each.file), each.expected) << each.file;
  }
}

}  // namespace
}  // namespace bd::prefs
