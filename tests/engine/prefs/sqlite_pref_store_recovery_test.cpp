/*
 * Checks which files a store replaces and which it must leave where they are. The first half makes
 * each broken file from a table, opens a store on it and expects the old bytes under a .broken-
 * name, a working fresh store and one warning. The second half covers files that are empty, newer,
 * locked or unwritable, and paths that cannot hold a file: nothing is set aside, and where saving
 * is impossible the store goes on in memory. Original bytes are read before the open under test,
 * because opening may move them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/prefs/sqlite_pref_store.h"
#include "prefs_test_support.h"

namespace bd::prefs {
namespace {

using testing::CapturedLog;
using testing::PermissionsBind;
using testing::RawDatabase;
using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;

// The standard fixes the sequence of mt19937, so the same count and seed give the same junk on
// each run and a failing case can be repeated.
std::string randomBytes(size_t count, unsigned seed) {
  std::mt19937 generator(seed);
  std::string bytes(count, '\0');
  for (char& byte : bytes) {
    byte = static_cast<char>(generator() & 0xff);
  }
  return bytes;
}

// Saves 300 texts of 200 characters, about 60,000 bytes, so that the file spans many pages and can
// lose some of them. The store is destroyed on return, so callers damage a file this store no
// longer has open.
void writeRealStore(const std::filesystem::path& path) {
  auto store = SqlitePrefStore::open(path);
  for (int index = 0; index < 300; ++index) {
    // The letter cycles through the alphabet: index 27 gives 27 % 26 = 1, so its text is 200 times
    // 'b'.
    store->setString("key" + std::to_string(index), std::string(200, 'a' + index % 26));
  }
}

// The connection lasts only for this call and is gone before the store under test opens the file.
void writeDatabase(const std::filesystem::path& path, const std::string& sql) {
  RawDatabase db(path);
  db.exec(sql);
}

// One way for a file to be broken. The name becomes part of a test name, so it must be unique and
// made of letters, digits or underscores; make receives a path at which nothing exists yet.
struct BrokenFile {
  std::string name;
  std::function<void(const std::filesystem::path&)> make;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BrokenFile; otherwise a failure would print the object's raw bytes.
void PrintTo(const BrokenFile& broken, std::ostream* out) {
  *out << broken.name;
}

// The cases up to DamagedPage spoil the file itself. From PrefsTableOfAnotherShape on, SQLite can
// read the file, and only its tables or a row are not what the store expects.
const BrokenFile kBrokenFiles[] = {
    {"RandomBytes", [](const auto& path) { writeBytes(path, randomBytes(4096, 7)); }},
    {"TextFile", [](const auto& path) { writeBytes(path, "player=Ada\nscore=12\n"); }},
    {"JunkWithCompanions",
     [](const auto& path) {
       writeBytes(path, randomBytes(8192, 1));
       // The companions have to move with the database: a junk -wal left behind would lie beside
       // the fresh store under the name SQLite looks for.
       writeBytes(path.string() + "-wal", randomBytes(1000, 2));
       writeBytes(path.string() + "-shm", randomBytes(32768, 3));
     }},
    {"TruncatedStore",
     [](const auto& path) {
       writeRealStore(path);
       // The header at the start survives the cut, so the file still begins like a proper
       // database.
       std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
     }},
    {"DamagedPage",
     [](const auto& path) {
       writeRealStore(path);
       std::string bytes = readBytes(path);
       // Makes sure the page replaced below lies inside the file. A failure here leaves only the
       // lambda, and the test body carries on.
       ASSERT_GT(bytes.size(), 4u * 4096u);
       // Overwrites bytes 8192 to 12287, the third page at a page size of 4096, and leaves the
       // header and the other pages whole.
       bytes.replace(2 * 4096, 4096, randomBytes(4096, 11));
       writeBytes(path, bytes);
     }},
    {"PrefsTableOfAnotherShape",
     [](const auto& path) {
       // The row 'a' gives the test a key to look for, to show that nothing is carried over from a
       // table with other columns.
       writeDatabase(
           path, "CREATE TABLE prefs(name TEXT, value BLOB); INSERT INTO prefs VALUES('a', 1);");
     }},
    {"PrefsTableWithoutKeyAsPrimaryKey",
     [](const auto& path) {
       // The column names are the expected ones, but without the primary key the table would
       // accept the same key twice.
       writeDatabase(path, "CREATE TABLE prefs(key TEXT, kind INTEGER, ival INTEGER, sval TEXT);");
     }},
    {"SomeoneElsesDatabase",
     [](const auto& path) { writeDatabase(path, "CREATE TABLE scores(id INTEGER PRIMARY KEY);"); }},
    {"IntegerOutOfRange",
     [](const auto& path) {
       // The table is right and its only row is not, as 5000000000 does not fit a 32-bit int, so
       // no row is left to carry over.
       writeDatabase(path,
                     "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL,"
                     " ival INTEGER, sval TEXT); PRAGMA user_version = 1;"
                     "INSERT INTO prefs VALUES('coins', 1, 5000000000, NULL);");
     }},
};

class BrokenFileRecovery : public ::testing::TestWithParam<BrokenFile> {
 protected:
  std::filesystem::path storePath() const { return folder_ / "prefs.sqlite3"; }

  // The database and its -wal, with their bytes. The -shm is left out: it is SQLite's scratch
  // index of the -wal, rebuilt by any connection that looks at the file. So is an empty -wal,
  // which SQLite makes on its own when it opens a WAL-mode file.
  std::vector<std::pair<std::string, std::string>> lastingFiles(
      const std::filesystem::path& file) const {
    std::vector<std::pair<std::string, std::string>> found;
    for (std::string suffix : {"", "-wal"}) {
      std::filesystem::path path = file.string() + suffix;
      if (std::filesystem::exists(path) &&
          (suffix.empty() || std::filesystem::file_size(path) > 0)) {
        // Stored under the suffix and not the full name, so that the list for prefs.sqlite3 can
        // equal the one for its set-aside file.
        found.emplace_back(suffix, readBytes(path));
      }
    }
    return found;
  }

  // Companions share the .broken- prefix and are skipped, so the result is the database itself, or
  // nullopt if nothing was set aside. A second match fails the test, because found is checked
  // before it is overwritten.
  std::optional<std::filesystem::path> setAsideFile() const {
    std::optional<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
      std::string name = entry.path().filename().string();
      bool companion = name.ends_with("-wal") || name.ends_with("-shm");
      if (name.starts_with("prefs.sqlite3.broken-") && !companion) {
        EXPECT_FALSE(found) << "more than one file set aside";
        found = entry.path();
      }
    }
    return found;
  }

  TempFolder folder_;
  CapturedLog log_;
};

TEST_P(BrokenFileRecovery, KeepsTheFileAsideIntactAndStartsAFreshStore) {
  GetParam().make(storePath());
  auto original = lastingFiles(storePath());
  bool hadShm = std::filesystem::exists(storePath().string() + "-shm");
  ASSERT_FALSE(original.empty());

  auto store = SqlitePrefStore::open(storePath());
  EXPECT_TRUE(store->savesToDisk());
  // Both are keys that some of the broken files held; finding one would mean that a rejected row
  // came through.
  EXPECT_FALSE(store->hasKey("a"));
  EXPECT_FALSE(store->hasKey("coins"));

  std::optional<std::filesystem::path> aside = setAsideFile();
  ASSERT_TRUE(aside);
  // Compared as a whole so a failure does not print kilobytes of junk.
  EXPECT_TRUE(lastingFiles(*aside) == original) << "the set-aside bytes differ from the original";
  // Only its presence is checked, since SQLite may rewrite the contents of a -shm.
  if (hadShm) {
    EXPECT_TRUE(std::filesystem::exists(aside->string() + "-shm"));
  }
  ASSERT_EQ(log_.lines().size(), 1u);
  std::string line = log_.lines()[0];
  EXPECT_EQ(line.rfind("warning ", 0), 0u) << line;
  // The trailing space matters: the set-aside path starts with the store path too, but goes on
  // with ".broken-", so it cannot satisfy this check.
  EXPECT_NE(line.find(storePath().string() + " "), std::string::npos) << line;
  EXPECT_NE(line.find(aside->string()), std::string::npos) << line;
  // The notice is the log line without its severity: in "warning x" the space is at index 7, so
  // the text starts at 8.
  EXPECT_EQ(store->notice(), line.substr(line.find(' ') + 1));

  store->setInt("coins", 3);
  store.reset();
  // Opening once more shows that the fresh file is sound: the value comes back and the log stays
  // at one line.
  EXPECT_EQ(SqlitePrefStore::open(storePath())->getInt("coins"), 3);
  EXPECT_EQ(log_.lines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenFileRecovery, ::testing::ValuesIn(kBrokenFiles),
                         [](const auto& info) { return info.param.name; });

// Borrows the paths, log and search of the parameterised fixture. Its tests are TEST_F and must
// not call GetParam(), which has no value there.
class StoreLeftAlone : public BrokenFileRecovery {};

TEST_F(StoreLeftAlone, AnEmptyFileIsANewStoreNotJunk) {
  // SQLite treats a file of zero bytes as an empty database, so there is nothing here worth
  // keeping aside.
  writeBytes(storePath(), "");
  auto store = SqlitePrefStore::open(storePath());
  EXPECT_TRUE(store->savesToDisk());
  EXPECT_FALSE(setAsideFile());
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(StoreLeftAlone, AFileFromANewerGameIsKeptAsItIsAndPlayGoesOnInMemory) {
  // The extra column alone would make this a table of another shape; version 2, above the 1 that
  // stores are given, is what must keep it from being set aside.
  writeDatabase(storePath(),
                "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL,"
                " ival INTEGER, sval TEXT, extra TEXT); PRAGMA user_version = 2;");
  std::string before = readBytes(storePath());

  auto store = SqlitePrefStore::open(storePath());
  EXPECT_FALSE(store->savesToDisk());
  store->setInt("coins", 3);
  EXPECT_EQ(store->getInt("coins"), 3);
  store.reset();

  EXPECT_EQ(readBytes(storePath()), before);
  EXPECT_FALSE(setAsideFile());
  ASSERT_EQ(log_.lines().size(), 1u);
  EXPECT_NE(log_.lines()[0].find("newer version"), std::string::npos) << log_.lines()[0];
}

TEST_F(StoreLeftAlone, AFolderThatCannotBeCreatedFallsBackToMemory) {
  // A plain file in the middle of the path makes creating the folder fail for any user, root
  // included, so no permission change is needed.
  writeBytes(folder_ / "file", "a file where a folder should be");
  std::filesystem::path path = folder_ / "file" / "blockdrive" / "prefs.sqlite3";

  auto store = SqlitePrefStore::open(path);
  EXPECT_FALSE(store->savesToDisk());
  store->setString("name", "Ada");
  store->setInt("coins", 3);
  EXPECT_EQ(store->getString("name"), "Ada");
  EXPECT_EQ(store->getInt("coins"), 3);
  store->eraseAll();
  EXPECT_FALSE(store->hasKey("name"));

  ASSERT_EQ(log_.lines().size(), 1u);
  std::string line = log_.lines()[0];
  EXPECT_EQ(line.rfind("error ", 0), 0u) << line;
  EXPECT_NE(line.find(path.string()), std::string::npos) << line;
  EXPECT_NE(line.find("will not be saved"), std::string::npos) << line;
  EXPECT_EQ(store->notice(), line.substr(line.find(' ') + 1));
}

TEST_F(StoreLeftAlone, AStoreLockedByAnotherProgramIsNotSetAside) {
  SqlitePrefStore::open(storePath())->setInt("coins", 3);
  RawDatabase otherCopy(storePath());
  // In exclusive locking mode a connection keeps its lock after COMMIT, so the file stays locked
  // for as long as otherCopy lives, here to the end of the test.
  otherCopy.exec("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT;");
  std::string before = readBytes(storePath());

  auto store = SqlitePrefStore::open(storePath());
  EXPECT_FALSE(store->savesToDisk());
  store->setInt("coins", 4);
  EXPECT_EQ(store->getInt("coins"), 4);

  EXPECT_EQ(readBytes(storePath()), before);
  EXPECT_FALSE(setAsideFile());
  ASSERT_EQ(log_.lines().size(), 1u);
  EXPECT_NE(log_.lines()[0].find("will not be saved"), std::string::npos) << log_.lines()[0];
}

TEST_F(StoreLeftAlone, AFolderAtTheStorePathIsNotSetAside) {
  // The path exists but is a folder, and its contents must still be found under the same name
  // afterwards.
  std::filesystem::create_directory(storePath());
  writeBytes(storePath() / "keep.txt", "mine");

  auto store = SqlitePrefStore::open(storePath());
  EXPECT_FALSE(store->savesToDisk());
  EXPECT_EQ(readBytes(storePath() / "keep.txt"), "mine");
  EXPECT_FALSE(setAsideFile());
  EXPECT_EQ(log_.lines().size(), 1u);
}

TEST_F(StoreLeftAlone, AStoreInAReadOnlyFolderShowsItsProgressAndIsNotSetAside) {
  SqlitePrefStore::open(storePath())->setInt("coins", 3);
  std::string before = readBytes(storePath());
  std::filesystem::permissions(folder_.path(), std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::remove);
  PermissionsBind asForAPlayer;
  ASSERT_TRUE(asForAPlayer.holds()) << "root's power over file permissions stayed";

  auto store = SqlitePrefStore::open(storePath());
  EXPECT_FALSE(store->savesToDisk());
  EXPECT_EQ(store->getInt("coins"), 3);
  store->setInt("coins", 4);
  store->setString("name", "Ada");
  // The erase must reach memory alone: the file is compared byte for byte below and still has to
  // hold 3.
  store->eraseAll();
  store->setInt("coins", 5);
  EXPECT_EQ(store->getInt("coins"), 5);

  EXPECT_EQ(readBytes(storePath()), before);
  EXPECT_FALSE(setAsideFile());
  ASSERT_EQ(log_.lines().size(), 1u);
  std::string line = log_.lines()[0];
  EXPECT_NE(line.find(storePath().string()), std::string::npos) << line;
  EXPECT_NE(line.find(folder_.path().string()), std::string::npos) << line;
  EXPECT_NE(line.find("will not be saved"), std::string::npos) << line;
}

TEST_F(StoreLeftAlone, AReadOnlyStoreStillShowsItsProgress) {
  SqlitePrefStore::open(storePath())->setInt("coins", 3);
  // Here the file is read-only while its folder still takes writes, the reverse of the test
  // before.
  std::filesystem::permissions(storePath(), std::filesystem::perms::owner_read);
  std::string before = readBytes(storePath());
  PermissionsBind asForAPlayer;
  ASSERT_TRUE(asForAPlayer.holds()) << "root's power over file permissions stayed";

  auto store = SqlitePrefStore::open(storePath());
  EXPECT_FALSE(store->savesToDisk());
  EXPECT_EQ(store->getInt("coins"), 3);
  store->setInt("coins", 4);
  EXPECT_EQ(store->getInt("coins"), 4);

  EXPECT_EQ(readBytes(storePath()), before);
  EXPECT_FALSE(setAsideFile());
  EXPECT_EQ(log_.lines().size(), 1u);
}

}  // namespace
}  // namespace bd::prefs
