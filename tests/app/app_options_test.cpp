/*
 * Checks how the command line is parsed, for the frame time and the saved-game path. Each test
 * hands its words to parse, which runs parseOptions as a program start would and gathers the
 * result, the printed text and the options. An empty stop means the program may go on; 2 means
 * that an option was refused.
 */
#include "app/app_options.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace bd::app {
namespace {

struct Parsed {
  std::optional<int> stop;
  std::string said;
  AppOptions options;
};

// Words are given without the program name, which is put in front as argv[0].
Parsed parse(std::vector<std::string> words) {
  words.insert(words.begin(), "blockdrive");
  std::vector<char*> argv;
  for (std::string& word : words) {
    // These pointers lead into the strings of words, so the vector must not change between here
    // and the parseOptions call.
    argv.push_back(word.data());
  }
  Parsed parsed;
  ::testing::internal::CaptureStderr();
  ::testing::internal::CaptureStdout();
  parsed.stop = parseOptions(static_cast<int>(argv.size()), argv.data(), parsed.options);
  // Standard output comes first, then the errors; the tests search the joined text and don't mind
  // which stream was used.
  parsed.said = ::testing::internal::GetCapturedStdout();
  parsed.said += ::testing::internal::GetCapturedStderr();
  return parsed;
}

TEST(FrameTimeOption, OnlyAFiniteTimeInItsRangeIsTaken) {
  for (const char* bad :
       {"nan", "NaN", "-nan", "inf", "-inf", "0", "-0.5", "0.00001", "2", "fast", "0.02s"}) {
    // Refused values use the one-word form "--dt=0.02s"; the accepted ones below use two words, so
    // both forms are covered.
    const Parsed parsed = parse({std::string("--dt=") + bad});
    EXPECT_EQ(parsed.stop, 2) << bad;
    EXPECT_NE(parsed.said.find("--dt"), std::string::npos) << parsed.said;
    EXPECT_NE(parsed.said.find("seconds from 0.0001 to 1"), std::string::npos) << parsed.said;
  }
  // Both ends of the range are accepted: 1 and 1e-4 pass, while 2 and 0.00001 are refused above.
  for (const auto& [good, seconds] :
       {std::pair{"0.02", 0.02}, std::pair{"1", 1.0}, std::pair{"1e-4", 1e-4}}) {
    const Parsed parsed = parse({"--dt", good});
    EXPECT_EQ(parsed.stop, std::nullopt) << good << parsed.said;
    EXPECT_DOUBLE_EQ(parsed.options.dt, seconds);
  }
}

TEST(PrefsOption, AFolderIsNotASavedGame) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path();
  const Parsed refused = parse({"--prefs", folder.string()});
  EXPECT_EQ(refused.stop, 2);
  EXPECT_NE(refused.said.find("--prefs"), std::string::npos) << refused.said;
  EXPECT_NE(refused.said.find("is a folder"), std::string::npos) << refused.said;

  // The process id keeps parallel runs apart. The test never creates this file, so a path that
  // doesn't exist yet must be accepted.
  const std::filesystem::path fresh =
      folder / ("bd-options-" + std::to_string(getpid()) + ".sqlite3");
  const Parsed taken = parse({"--prefs", fresh.string()});
  EXPECT_EQ(taken.stop, std::nullopt) << taken.said;
  EXPECT_EQ(taken.options.prefs, fresh);
}

}  // namespace
}  // namespace bd::app
