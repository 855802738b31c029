// Plays the scripts of daily_reward_scripts/ in order on one saved game with the game itself,
// against a local probe site and world clock. Directives as in the scenario runner: "#! args",
// "#! stderr-has"; and "#! web offline" for a probe site that refuses connections.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "daily_reward_fixture.h"

// The C library's environment list, passed on to the game. It has to be declared outside the
// namespaces, or the name would mean a different variable.
extern char** environ;

namespace bd::testing {
namespace {

#if defined(BD_HAS_LOCAL_SERVER)

namespace fs = std::filesystem;

// The defaults describe a script without directives: no extra arguments, nothing expected on
// standard error, and a working probe site.
struct ScriptRun {
  std::vector<std::string> args;
  std::vector<std::string> stderrHas;
  bool offline = false;
};

// Reads the whole script and skips lines it doesn't know, so directives may stand anywhere and may
// repeat. A script that can't be opened gives the defaults.
ScriptRun directivesOf(const fs::path& script) {
  ScriptRun run;
  std::ifstream in(script);
  for (std::string line; std::getline(in, line);) {
    // Tests for a prefix. The lengths cut off below, 8 here and 14 for stderr-has, must match the
    // prefixes, trailing space included.
    if (line.rfind("#! args ", 0) == 0) {
      // Splits at white space with no quoting, so an argument can't contain a space; a stderr-has
      // text is kept whole.
      std::istringstream words(line.substr(8));
      for (std::string word; words >> word;) {
        run.args.push_back(word);
      }
    } else if (line.rfind("#! stderr-has ", 0) == 0) {
      run.stderrHas.push_back(line.substr(14));
    } else if (line == "#! web offline") {
      run.offline = true;
    }
  }
  return run;
}

std::string readFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs the game to its end, or kills it after `limit`; the exit status, or -1 when killed.
int runGame(std::vector<std::string> words, const fs::path& out, const fs::path& err,
            std::chrono::seconds limit) {
  // The pointers lead into `words`, which is taken by value so that its text is writable and
  // outlives the spawn. The list must end with a null.
  std::vector<char*> argv;
  for (std::string& word : words) {
    argv.push_back(word.data());
  }
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  // Truncating means each script's checks see only its own output, though the file names are
  // reused.
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  pid_t pid = 0;
  // The program is given by path, with no search through PATH. Errors come back as the return
  // value, and -2 then tells a failed start from a killed run.
  const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (spawned != 0) {
    return -2;
  }
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  // With WNOHANG, zero means the game is still running, so this polls every 10 ms until it ends or
  // the limit passes.
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      // Collects the killed process, which would otherwise remain as a zombie.
      waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // A game ended by a signal has no exit status and also gives -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class DailyRewardRun : public LocalWebFixture {
 protected:
  void SetUp() override {
    LocalWebFixture::SetUp();
    ASSERT_TRUE(closed.ready());
    // The process id keeps test processes running at the same time out of each other's saved game.
    work = fs::temp_directory_path() / ("blockdrive-daily-" + std::to_string(getpid()));
    fs::remove_all(work);
    fs::create_directories(work);
  }
  void TearDown() override { fs::remove_all(work); }

  fs::path settingsFor(const ScriptRun& run) {
    const fs::path file = work / "settings.toml";
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // game starts. Offline, only the probe address refuses connections; the clock would still
    // answer.
    std::ofstream(file) << (run.offline ? "[daily_reward]\nprobe_url = \"" + closed.url("/") +
                                              "\"\nclock_url = \"" + server.url(kClockPath) + "\"\n"
                                        : webSettings());
    return file;
  }

  ClosedPort closed;
  fs::path work;
};

TEST_F(DailyRewardRun, TheMenuPaysTheStreakAgainstALocalWorldClock) {
  std::vector<fs::path> scripts;
  for (const auto& entry : fs::directory_iterator(fs::path(BLOCKDRIVE_SOURCE_DIR) /
                                                  "tests/game/daily_reward_scripts")) {
    scripts.push_back(entry.path());
  }
  // Directory order is unspecified, and the scripts share one saved game, so the file names decide
  // which day comes first.
  std::sort(scripts.begin(), scripts.end());
  // Without this, an empty folder would pass with nothing played.
  ASSERT_FALSE(scripts.empty());
  for (const fs::path& script : scripts) {
    SCOPED_TRACE(script.filename().string());
    const ScriptRun run = directivesOf(script);
    std::vector<std::string> words = {BLOCKDRIVE_BINARY, "--headless",
                                      "--script",        script.string(),
                                      "--prefs",         (work / "prefs.sqlite3").string(),
                                      "--settings",      settingsFor(run).string(),
                                      "--log-level",     "info"};
    words.insert(words.end(), run.args.begin(), run.args.end());
    const int status = runGame(words, work / "out", work / "err", std::chrono::seconds(60));
    const std::string out = readFile(work / "out");
    const std::string err = readFile(work / "err");
    EXPECT_EQ(status, 0) << out << err;
    for (const std::string& want : run.stderrHas) {
      EXPECT_NE(err.find(want), std::string::npos) << "standard error lacks: " << want << "\n"
                                                   << err;
    }
  }
}

#endif

}  // namespace
}  // namespace bd::testing
