#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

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

class ReadOnlyStore : public ::testing::Test {
 protected:
  // Characters a URI would read as its own, so the file must be named byte for byte.
  std::filesystem::path folder() const { return folder_ / "saves ?#%41 x"; }
  std::filesystem::path storePath() const { return folder() / "prefs.sqlite3"; }

  std::set<std::string> filesInFolder() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder())) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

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
  for (int step = 0; step < 50; ++step) {
    store->setInt("prefMoney", step);
  }
  store->eraseAll();
  store->setString("Des", "x");
  EXPECT_EQ(store->getString("Des"), "x");
  store.reset();

  EXPECT_EQ(filesInFolder(), before) << "something was made beside the file";
  EXPECT_EQ(readBytes(storePath()), bytes);
  expectOneLineSaying(folder().string());
  EXPECT_EQ(log_.lines()[0].rfind("warning ", 0), 0u) << log_.lines()[0];
}

TEST_F(ReadOnlyStore, WritesWaitingInTheWalAreReadToo) {
  TempFolder copy;
  {
    auto store = SqlitePrefStore::open(storePath());
    store->setInt("prefMoney", 1200);
    // Copied while the store is open, as a crash would leave it: the last write is in the -wal.
    for (std::string suffix : {"", "-wal", "-shm"}) {
      std::filesystem::copy_file(storePath().string() + suffix,
                                 copy.path() / ("prefs.sqlite3" + suffix));
    }
  }
  ASSERT_GT(std::filesystem::file_size(copy / "prefs.sqlite3-wal"), 0u);

  auto store = SqlitePrefStore::open(copy / "prefs.sqlite3", StoreAccess::ReadOnlyFolder);
  EXPECT_EQ(store->getInt("prefMoney"), 1200);
  EXPECT_FALSE(store->savesToDisk());
}

TEST_F(ReadOnlyStore, AWalThatCannotBeReadWithoutItsIndexIsSaidToBeSo) {
  {
    auto store = SqlitePrefStore::open(storePath());
    store->setInt("prefMoney", 1200);
    std::filesystem::copy_file(storePath(), folder_ / "prefs.sqlite3");
    std::filesystem::copy_file(storePath().string() + "-wal", folder_ / "prefs.sqlite3-wal");
  }
  std::filesystem::remove_all(folder());
  std::filesystem::permissions(folder_.path(), std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::remove);
  PermissionsBind asForAPlayer;
  ASSERT_TRUE(asForAPlayer.holds()) << "root's power over file permissions stayed";

  auto store = SqlitePrefStore::open(folder_ / "prefs.sqlite3");
  EXPECT_FALSE(store->savesToDisk());
  ASSERT_EQ(log_.lines().size(), 1u);
  EXPECT_NE(log_.lines()[0].find(folder_.path().string() + " cannot be written"), std::string::npos)
      << log_.lines()[0];
}

TEST_F(ReadOnlyStore, NoSavedGameYetInAFolderThatTakesNoWrites) {
  std::filesystem::create_directories(folder());

  auto store = SqlitePrefStore::open(storePath(), StoreAccess::ReadOnlyFolder);
  EXPECT_FALSE(store->savesToDisk());
  EXPECT_EQ(store->getInt("prefMoney"), 0);
  EXPECT_TRUE(filesInFolder().empty());
  expectOneLineSaying("no saved game yet");
}

TEST_F(ReadOnlyStore, RowsThatDoNotReadAreDroppedAndTheFileLeftAsItLies) {
  std::filesystem::create_directories(folder());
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
  EXPECT_FALSE(store->hasKey("coins"));

  EXPECT_EQ(filesInFolder(), before);
  EXPECT_EQ(readBytes(storePath()), bytes);
  expectOneLineSaying("'coins'");
}

TEST_F(ReadOnlyStore, AccessIsAskedWithTheRightsThePlayerHas) {
  std::filesystem::path lockedFolder = folder_ / "locked";
  std::filesystem::path lockedFile = folder_ / "locked-file.sqlite3";
  std::filesystem::create_directories(lockedFolder);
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
