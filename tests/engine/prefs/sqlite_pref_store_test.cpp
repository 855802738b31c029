#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs/sqlite_pref_store.h"
#include "prefs_test_support.h"

namespace bd::prefs {
namespace {

using testing::CapturedLog;
using testing::RawDatabase;
using testing::TempFolder;

class SqlitePrefStoreTest : public ::testing::Test {
 protected:
  std::filesystem::path storePath() const { return folder_ / "saves" / "nested" / "prefs.sqlite3"; }

  TempFolder folder_;
  CapturedLog log_;
};

TEST_F(SqlitePrefStoreTest, CreatesFoldersAndAVersionedWalStore) {
  auto store = SqlitePrefStore::open(storePath());
  EXPECT_TRUE(store->savesToDisk());
  EXPECT_TRUE(store->notice().empty());
  store->setInt("level", 4);

  RawDatabase file(storePath());
  EXPECT_EQ(file.text("PRAGMA journal_mode"), "wal");
  EXPECT_EQ(file.integer("PRAGMA user_version"), 1);
  EXPECT_EQ(file.text("SELECT ival FROM prefs WHERE key = 'level'"), "4");
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(SqlitePrefStoreTest, AStoreOpenedLaterSeesWritesOfOneStillOpen) {
  auto first = SqlitePrefStore::open(storePath());
  first->setString("car", "red");
  auto second = SqlitePrefStore::open(storePath());
  EXPECT_EQ(second->getString("car"), "red");
  second->setInt("car", 9);
  first.reset();
  second.reset();
  EXPECT_EQ(SqlitePrefStore::open(storePath())->getInt("car"), 9);
}

TEST_F(SqlitePrefStoreTest, UnchangedWriteLeavesTheFileAlone) {
  auto store = SqlitePrefStore::open(storePath());
  store->setInt("coins", 10);
  store->setString("name", "Ada");
  // While another connection holds the write lock, any statement the store ran would wait out
  // its busy timeout and log a failure; SQLite itself skips rewriting identical rows, so a
  // change counter on the file could not tell a skipped write from a redundant one.
  RawDatabase blocker(storePath());
  blocker.exec("BEGIN IMMEDIATE");

  store->setInt("coins", 10);
  store->setString("name", "Ada");
  EXPECT_TRUE(log_.lines().empty());

  store->setString("coins", "10");  // same digits, other kind: a real change
  EXPECT_EQ(log_.lines().size(), 1u);
  blocker.exec("ROLLBACK");
}

TEST_F(SqlitePrefStoreTest, FailedWriteKeepsTheValueAndIsRetriedWhenSetAgain) {
  auto store = SqlitePrefStore::open(storePath());
  store->setInt("stage", 1);
  {
    RawDatabase blocker(storePath());
    blocker.exec("BEGIN IMMEDIATE");  // holds the write lock past the store's busy wait
    store->setInt("stage", 2);
    EXPECT_EQ(store->getInt("stage"), 2);
    ASSERT_EQ(log_.lines().size(), 1u);
    EXPECT_NE(log_.lines()[0].find("'stage'"), std::string::npos) << log_.lines()[0];
    blocker.exec("ROLLBACK");
  }
  store->setInt("stage", 2);  // equals memory, but the file still holds 1
  store.reset();
  EXPECT_EQ(SqlitePrefStore::open(storePath())->getInt("stage"), 2);
}

TEST_F(SqlitePrefStoreTest, WriteAfterTheFileWasDeletedIsReportedNotLostSilently) {
  auto store = SqlitePrefStore::open(storePath());
  store->setInt("stage", 1);
  std::filesystem::remove(storePath());
  store->setInt("stage", 2);
  store->setString("name", "Ada");
  EXPECT_EQ(store->getInt("stage"), 2);
  EXPECT_EQ(store->getString("name"), "Ada");
  EXPECT_EQ(log_.lines().size(), 2u);
  for (const std::string& line : log_.lines()) {
    EXPECT_EQ(line.rfind("error ", 0), 0u) << line;
    EXPECT_NE(line.find(storePath().string()), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace bd::prefs
