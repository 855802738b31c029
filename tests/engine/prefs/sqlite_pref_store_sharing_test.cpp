/*
 * Checks that copies opening the same new saved game at once end up sharing it. The first test
 * stages the race inside one process: SQLite's auto-extension and trace hooks interrupt one
 * store's open and let a second store create the file. The second test starts real game processes
 * side by side for several rounds and reads the file once they have ended. Both expect no
 * complaint and the saved values on disk.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/sqlite_pref_store.h"
#include "prefs_test_support.h"

// Declared outside the namespace, since inside it the name would mean a different variable from
// the C library's.
extern char** environ;

namespace bd::prefs {
namespace {

using testing::CapturedLog;
using testing::readBytes;
using testing::TempFolder;

// Runs `cutIn` once, on the connection of whichever store next starts switching its file to WAL:
// the moment another copy of the game, started at the same time, can create the file's table
// between this one finding the file empty and making it ready for writes.
class SecondCopyCutsIn {
 public:
  // From here on SQLite runs attach() on each connection opened in this process. The cast is the
  // form the API asks for; SQLite calls the function with its real three arguments.
  explicit SecondCopyCutsIn(std::function<void()> cutIn) {
    pending() = std::move(cutIn);
    sqlite3_auto_extension(reinterpret_cast<void (*)(void)>(&attach));
  }
  // Connections opened meanwhile keep their trace hook, but onStatement does nothing once
  // pending() is empty.
  ~SecondCopyCutsIn() {
    sqlite3_cancel_auto_extension(reinterpret_cast<void (*)(void)>(&attach));
    pending() = nullptr;
  }
  SecondCopyCutsIn(const SecondCopyCutsIn&) = delete;
  SecondCopyCutsIn& operator=(const SecondCopyCutsIn&) = delete;

 private:
  // Shared static state, because the callbacks are given no object to work on; only one
  // SecondCopyCutsIn may therefore live at a time.
  static std::function<void()>& pending() {
    static std::function<void()> cutIn;
    return cutIn;
  }
  static int attach(sqlite3* db, const char**, const sqlite3_api_routines*) {
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &onStatement, nullptr);
    return SQLITE_OK;
  }
  static int onStatement(unsigned, void*, void* statement, void*) {
    const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
    if (pending() && sql != nullptr && std::strstr(sql, "journal_mode = WAL") != nullptr) {
      // Taken out before it is called: cutIn opens a store itself, whose own switch to WAL comes
      // back here and would otherwise start it again without end.
      std::function<void()> cutIn = std::move(pending());
      // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
      pending() = nullptr;
      cutIn();
    }
    return 0;
  }
};

TEST(SharedStore, ACopyThatCreatesTheNewFileFirstIsJoined) {
  TempFolder folder;
  CapturedLog log;
  std::filesystem::path path = folder / "prefs.sqlite3";
  std::unique_ptr<SqlitePrefStore> other;
  std::unique_ptr<SqlitePrefStore> store;
  {
    SecondCopyCutsIn cutIn([&] {
      other = SqlitePrefStore::open(path);
      other->setInt("prefMoney", 350);
    });
    // This open is interrupted halfway: the lambda opens the other store, saves 350 and returns,
    // and only then does this one go on.
    store = SqlitePrefStore::open(path);
  }
  // Also fails if the store's SQL no longer contains the exact text onStatement looks for, in
  // which case no race was staged.
  ASSERT_TRUE(other) << "the other copy never cut in";
  EXPECT_TRUE(other->savesToDisk());
  EXPECT_TRUE(store->savesToDisk()) << store->notice();
  EXPECT_EQ(store->getInt("prefMoney"), 350) << "what the other copy saved first was not read";
  store->setInt("CarSelect", 5);
  EXPECT_TRUE(log.lines().empty()) << log.lines()[0];

  store.reset();
  other.reset();
  auto reopened = SqlitePrefStore::open(path);
  EXPECT_EQ(reopened->getInt("prefMoney"), 350);
  EXPECT_EQ(reopened->getInt("CarSelect"), 5);
}

// The game binary on a script, with its output in files; the child's id, or -1.
pid_t startGame(const std::filesystem::path& work, const std::filesystem::path& prefs, int copy) {
  std::vector<std::string> words = {
      BLOCKDRIVE_BINARY, "--headless",
      "--script",        (work / "script.txt").string(),
      "--prefs",         prefs.string(),
      "--settings",      BLOCKDRIVE_SOURCE_DIR "/tests/scenarios/offline.toml"};
  std::vector<std::string> settings = {"XDG_CONFIG_HOME=" + (work / "config").string(),
                                       "XDG_DATA_HOME=" + (work / "data").string()};
  // These pointers lead into words, which must not change or go away before the spawn; the null at
  // the end marks the end of the list.
  std::vector<char*> argv;
  for (std::string& word : words) {
    argv.push_back(word.data());
  }
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    envp.push_back(*variable);
  }
  for (std::string& setting : settings) {
    envp.push_back(setting.data());
  }
  envp.push_back(nullptr);
  std::string out = (work / ("out" + std::to_string(copy))).string();
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  // File actions run in the order added, so stderr joins stdout after it has been sent to the
  // file.
  posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
  pid_t pid = 0;
  // Reports failure by its return value, not errno, and pid is meaningful only when that is 0.
  int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&files);
  return spawned == 0 ? pid : -1;
}

TEST(SharedStore, GamesStartedTogetherOnANewSavedGameAllSaveToIt) {
  TempFolder work;
  // The temporary stream closes at the end of the statement, so the script is complete before any
  // game reads it.
  std::ofstream(work / "script.txt") << "click MainMenu.OpenSure\nframes 1\n"
                                        "expect pref.int Continue == 1\n";
  constexpr int kRounds = 5;
  constexpr int kCopies = 3;
  for (int round = 0; round < kRounds; ++round) {
    // Each round names a folder that does not exist yet, so the copies also race to create it.
    std::filesystem::path prefs = work / ("round" + std::to_string(round)) / "prefs.sqlite3";
    std::vector<pid_t> games;
    // All copies are started before any is waited for; waiting in this loop would run them one
    // after another.
    for (int copy = 0; copy < kCopies; ++copy) {
      games.push_back(startGame(work.path(), prefs, copy));
    }
    for (int copy = 0; copy < kCopies; ++copy) {
      ASSERT_GT(games[copy], 0) << "the game could not be started";
      int status = 0;
      ASSERT_EQ(waitpid(games[copy], &status, 0), games[copy]);
      // Read within the round, because the next one truncates the same out files.
      std::string said = readBytes(work / ("out" + std::to_string(copy)));
      // WEXITSTATUS means something only after a normal exit, so a game killed by a signal fails
      // at the first half.
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << said;
      EXPECT_EQ(said.find("preference"), std::string::npos) << "round " << round << ": " << said;
    }
    auto store = SqlitePrefStore::open(prefs);
    EXPECT_EQ(store->getInt("Continue"), 1);
    EXPECT_EQ(store->getInt("FirstTimeGame"), 1);
  }
}

}  // namespace
}  // namespace bd::prefs
