/*
 * Runs the current test a second time in a new process and compares the text described by the two
 * runs. Both processes execute the same test body, and an environment variable tells them apart.
 * Without it, the process spawns its own binary, filtered to this one test; with it, the process
 * writes its text to the path the variable holds and returns, so the child spawns nothing further.
 * The parent waits for the child to end before it reads that file.
 */
#include "fresh_run.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

extern char** environ;

namespace bd::testing {
namespace {

namespace fs = std::filesystem;

// Set in the fresh run: where it writes what it described.
constexpr const char* kFreshRunMarker = "BLOCKDRIVE_FRESH_RUN_INTO";

std::string readRunFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Needs a running test, since gtest's current test info is null outside one.
std::string currentTestFilter() {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  return std::string(test->test_suite_name()) + "." + test->name();
}

// Stops at the closing null, so the copied range leaves it out and the marker can go in before a
// new one.
char** endOfEnvironment() {
  char** end = environ;
  while (*end != nullptr) {
    ++end;
  }
  return end;
}

// Runs this binary on `filter` with the marker set; its exit status, its output in `log`.
int runFresh(const std::string& filter, const fs::path& into, const fs::path& log) {
  const std::string binary = fs::read_symlink("/proc/self/exe").string();
  const std::string filterArgument = "--gtest_filter=" + filter;
  // Appended piece by piece: GCC 12 at -O2 reads an overflow into the one-line sum that is not
  // there (-Warray-bounds), depending on the files built with this one.
  std::string marker(kFreshRunMarker);
  marker.append("=").append(into.string());
  // Only pointers are copied, so `marker` must stay alive and unchanged until the spawn.
  std::vector<char*> envp(environ, endOfEnvironment());
  envp.push_back(marker.data());
  envp.push_back(nullptr);
  std::vector<char*> argv = {const_cast<char*>(binary.c_str()),
                             const_cast<char*>(filterArgument.c_str()), nullptr};

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Actions run in the order added: stdout already points at the log when stderr is made a copy of
  // it.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  const int spawned =
      posix_spawn(&child, binary.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    return -1;
  }
  int status = 0;
  // A child killed by a signal has no exit status and gives -1, like a failed spawn.
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
    return -1;
  }
  return WEXITSTATUS(status);
}

// The first line where the two texts part, for a message that stays short.
std::string firstDifference(const std::string& here, const std::string& there) {
  std::istringstream a(here);
  std::istringstream b(there);
  std::string lineA;
  std::string lineB;
  for (int line = 1;; ++line) {
    const bool moreA = static_cast<bool>(std::getline(a, lineA));
    const bool moreB = static_cast<bool>(std::getline(b, lineB));
    if (!moreA && !moreB) {
      return "the same lines, other line ends";
    }
    if (moreA != moreB || lineA != lineB) {
      return "line " + std::to_string(line) + ": here '" + (moreA ? lineA : "<end>") +
             "', in the fresh run '" + (moreB ? lineB : "<end>") + "'";
    }
  }
}

}  // namespace

void expectTheSameInAFreshRun(const std::function<std::string()>& describe) {
  const std::string here = describe();
  if (const char* into = std::getenv(kFreshRunMarker)) {
    std::ofstream(into, std::ios::binary) << here;
    return;
  }
  const fs::path folder =
      fs::temp_directory_path() / ("blockdrive_fresh_run_" + std::to_string(getpid()));
  fs::create_directories(folder);
  const fs::path into = folder / "described.txt";
  const fs::path log = folder / "run.log";
  const int status = runFresh(currentTestFilter(), into, log);
  const std::string there = readRunFile(into);
  const std::string said = readRunFile(log);
  // Cleaned up before the assertions, because a failing ASSERT returns at once.
  std::error_code ignored;
  fs::remove_all(folder, ignored);

  ASSERT_EQ(status, 0) << "the fresh run failed:\n" << said;
  // Two empty texts would compare equal.
  ASSERT_FALSE(here.empty()) << "nothing was described";
  EXPECT_TRUE(here == there) << "a fresh run differs from this one at "
                             << firstDifference(here, there);
}

uint64_t fingerprint(std::string_view bytes) {
  uint64_t hash = 14695981039346656037ull;  // 64-bit FNV-1a
  for (char byte : bytes) {
    // Without the cast, a signed char of 0xFF would sign-extend and flip the upper bits too.
    hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ull;
  }
  return hash;
}

}  // namespace bd::testing
