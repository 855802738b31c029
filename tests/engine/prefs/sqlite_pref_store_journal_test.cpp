/*
 * Checks how SqlitePrefStore opens a complete saved game when the journal beside it cannot be
 * made, cannot grow, or belongs to another database. The base fixture writes a game, closes it and
 * keeps the file's bytes; the tests then open it again under one of those conditions and compare
 * values, condition, log and folder with what was there before. Where nothing can be written, the
 * store answers from memory and the file stays as it was byte for byte. Where only the journal is
 * foreign, the journal is moved aside and saving goes on.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/prefs/sqlite_pref_store.h"
#include "engine/prefs/store_access.h"
#include "prefs_test_support.h"

namespace bd::prefs {
namespace {

using testing::CapturedLog;
using testing::RawDatabase;
using testing::readBytes;
using testing::TempFolder;

// A whole saved game, closed as the game closes it: its journal folded in, none left beside it.
class WholeSavedGame : public ::testing::Test {
 protected:
  void SetUp() override {
    {
      // The inner scope closes the store before anything is checked: when the last connection
      // closes, SQLite folds the -wal into the main file and deletes it.
      auto store = SqlitePrefStore::open(storePath());
      store->setInt("prefMoney", 1200);
      store->setString("Des", "End");
    }
    // With a journal still here, bytes_ would lack the latest writes and the name the tests need
    // for their own journal would be taken.
    ASSERT_FALSE(std::filesystem::exists(journal()));
    bytes_ = readBytes(storePath());
  }

  std::filesystem::path storePath() const { return folder_ / "prefs.sqlite3"; }
  std::filesystem::path journal() const { return folder_ / "prefs.sqlite3-wal"; }

  std::set<std::string> filesInFolder() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

  // keptAside speaks of the saved game itself, so it stays false even when a foreign journal
  // beside it was moved away.
  void expectProgressRead(const SqlitePrefStore& store) const {
    EXPECT_EQ(store.getInt("prefMoney"), 1200);
    EXPECT_EQ(store.getString("Des"), "End");
    EXPECT_FALSE(store.condition().keptAside);
  }

  TempFolder folder_;
  std::string bytes_;
  // Capturing starts before SetUp runs, so a test that expects exactly one line also requires that
  // saving the game logged nothing.
  CapturedLog log_;
};

// The journal SQLite must make beside the file cannot be made: the disk takes nothing more, or
// the name is taken by what cannot be a journal.
struct UnwritableJournal {
  std::string name;
  // Runs after SetUp has closed the store, so the journal's name is free when the obstacle is put
  // there.
  std::function<void(const std::filesystem::path& journal)> make;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the struct's
// raw bytes.
void PrintTo(const UnwritableJournal& journal, std::ostream* out) {
  *out << journal.name;
}

class SavedGameThatCannotBeWritten : public WholeSavedGame,
                                     public ::testing::WithParamInterface<UnwritableJournal> {};

TEST_P(SavedGameThatCannotBeWritten, IsReadAndThePlayerToldNothingIsSaved) {
  GetParam().make(journal());
  // Taken after the obstacle is in place, so the comparison at the end also shows that the store
  // did not remove it.
  const std::set<std::string> before = filesInFolder();

  auto store = SqlitePrefStore::open(storePath());
  expectProgressRead(*store);
  EXPECT_FALSE(store->savesToDisk());
  EXPECT_TRUE(store->condition().notSaving);
  // The write is taken in memory only: 5 reads back in this session, while the bytes compared
  // below still hold 1200.
  store->setInt("prefMoney", 5);
  EXPECT_EQ(store->getInt("prefMoney"), 5);
  // Closed before the comparison, so that anything written or left behind on closing would show as
  // well.
  store.reset();

  EXPECT_EQ(readBytes(storePath()), bytes_);
  EXPECT_EQ(filesInFolder(), before);
  ASSERT_EQ(log_.lines().size(), 1u);
  const std::string line = log_.lines()[0];
  EXPECT_NE(line.find(storePath().string()), std::string::npos) << line;
  EXPECT_NE(line.find("nothing can be written beside it now"), std::string::npos) << line;
  EXPECT_NE(line.find("will not be saved"), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(Journals, SavedGameThatCannotBeWritten,
                         ::testing::Values(UnwritableJournal{"LinkLeadingNowhere",
                                                             [](const auto& journal) {
                                                               // The link's target does not exist, so a check that
                                                               // follows it finds no journal although the name is
                                                               // taken. Were a file made through it, "gone" would
                                                               // appear in the folder listing.
                                                               std::filesystem::create_symlink(
                                                                   journal.parent_path() / "gone",
                                                                   journal);
                                                             }},
                                           UnwritableJournal{"Folder",
                                                             [](const auto& journal) {
                                                               std::filesystem::create_directory(
                                                                   journal);
                                                             }}),
                         [](const auto& info) { return info.param.name; });

// A full disk, as a process whose files may not grow meets it: SQLite can make its side files
// but not give them their size. Run in a child, which alone bears the limit.
TEST_F(WholeSavedGame, AFullDiskAtStartStillReadsTheSavedGame) {
  // The child works on its own copy of the fixture, and a failed expectation there would not reach
  // the parent, so it reports only through its exit status.
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    const rlimit nothingMore{0, 0};
    // By default this signal ends a process that writes past the limit; ignored, the write fails
    // with an error that SQLite can handle.
    signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &nothingMore);
    auto store = SqlitePrefStore::open(storePath());
    const bool read = store->getInt("prefMoney") == 1200 && store->getString("Des") == "End";
    const bool told = store->condition().notSaving && !store->savesToDisk();
    store.reset();
    // _exit runs no destructors, so the child does not remove the folder the parent still uses,
    // and the store had to be closed by hand above. Bit 0 means not read and bit 1 not told: a
    // status of 3 means both failed.
    _exit((read ? 0 : 1) | (told ? 0 : 2));
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status) & 1, 0) << "the saved game was not read";
  EXPECT_EQ(WEXITSTATUS(status) & 2, 0) << "the player was not told nothing is saved";
  EXPECT_EQ(readBytes(storePath()), bytes_);

  // Room again: the next session saves as ever.
  SqlitePrefStore::open(storePath())->setInt("prefMoney", 1300);
  // The store that wrote 1300 was a temporary, closed at the end of its statement, so this value
  // has to come from the file.
  EXPECT_EQ(SqlitePrefStore::open(storePath())->getInt("prefMoney"), 1300);
}

// The journal of another program's database, left beside the saved game under its name.
class ForeignJournal : public WholeSavedGame {
 protected:
  void SetUp() override {
    WholeSavedGame::SetUp();
    const std::filesystem::path other = other_ / "other.db";
    RawDatabase db(other);
    // Without automatic checkpoints the commits stay in the -wal. It is copied while db is still
    // open, because closing would fold it in and delete it.
    db.exec("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;");
    db.exec("CREATE TABLE notes(body TEXT); INSERT INTO notes VALUES('not a saved game');");
    std::filesystem::copy_file(other.string() + "-wal", journal());
    journalBytes_ = readBytes(journal());
    ASSERT_FALSE(journalBytes_.empty());
  }

  std::vector<std::filesystem::path> journalsSetAside() const {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
      const std::string name = entry.path().filename().string();
      if (name.rfind("prefs.sqlite3.broken-", 0) == 0) {
        found.push_back(entry.path());
      }
    }
    return found;
  }

  TempFolder other_;
  std::string journalBytes_;
};

TEST_F(ForeignJournal, IsSetAsideAloneAndTheSavedGameRead) {
  auto store = SqlitePrefStore::open(storePath());
  expectProgressRead(*store);
  EXPECT_TRUE(store->savesToDisk());
  // Goes through a journal of the store's own, made once the foreign one is out of the way; the
  // reopening at the end looks for 1250.
  store->setInt("prefMoney", 1250);
  store.reset();

  // The journal and the index SQLite kept of it, under the names the set-aside rule gives them;
  // the saved game itself stays where it was.
  const std::vector<std::filesystem::path> aside = journalsSetAside();
  // A third entry would mean that the saved game had been moved aside too.
  ASSERT_EQ(aside.size(), 2u);
  // Both suffixes are four characters long, so cutting four off whichever name the listing gives
  // first leaves the shared stem.
  const std::filesystem::path base = aside[0].string().substr(0, aside[0].string().size() - 4);
  EXPECT_EQ(std::set<std::filesystem::path>(aside.begin(), aside.end()),
            (std::set<std::filesystem::path>{base.string() + "-wal", base.string() + "-shm"}));
  EXPECT_EQ(readBytes(base.string() + "-wal"), journalBytes_);
  ASSERT_EQ(log_.lines().size(), 1u);
  const std::string line = log_.lines()[0];
  EXPECT_EQ(line.rfind("warning ", 0), 0u) << line;
  EXPECT_NE(line.find(base.string() + "-wal"), std::string::npos) << line;

  auto again = SqlitePrefStore::open(storePath());
  EXPECT_EQ(again->getInt("prefMoney"), 1250);
  EXPECT_EQ(again->getString("Des"), "End");
}

TEST_F(ForeignJournal, InAFolderThatTakesNoWritesTheSavedGameIsReadAndAllLeftAsItLies) {
  const std::set<std::string> before = filesInFolder();

  // The access is passed in, so the folder itself still takes writes and a journal moved or an
  // index made by mistake would show below.
  auto store = SqlitePrefStore::open(storePath(), StoreAccess::ReadOnlyFolder);
  expectProgressRead(*store);
  EXPECT_TRUE(store->condition().notSaving);
  store.reset();

  EXPECT_EQ(filesInFolder(), before);
  EXPECT_EQ(readBytes(storePath()), bytes_);
  EXPECT_EQ(readBytes(journal()), journalBytes_);
}

}  // namespace
}  // namespace bd::prefs
