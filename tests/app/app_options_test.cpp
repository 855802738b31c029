/*
 * Checks which command lines parseOptions takes and which it refuses, for the frame time, the seed
 * and the saved game's path. Each test goes through parse(), which runs the parser on a made-up
 * command line and gathers its result, its output and the options it filled in. A refusal is a
 * stop value of 2 with a message naming the option; an accepted line leaves stop empty. The
 * parameterised suites first make a file of some kind in a temporary folder, then name it with
 * --prefs.
 */
#include "app/app_options.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "../engine/prefs/prefs_test_support.h"

namespace bd::app {
namespace {

// What one run of the parser left behind: `stop` is empty when the program may go on, and `said`
// holds standard output followed by standard error.
struct Parsed {
  std::optional<int> stop;
  std::string said;
  AppOptions options;
};

Parsed parse(std::vector<std::string> words) {
  // The program name takes the place of argv[0]. It has to go in before the loop below collects
  // pointers, since inserting moves the strings and would leave those pointers dangling.
  words.insert(words.begin(), "blockdrive");
  std::vector<char*> argv;
  for (std::string& word : words) {
    argv.push_back(word.data());
  }
  Parsed parsed;
  ::testing::internal::CaptureStderr();
  ::testing::internal::CaptureStdout();
  parsed.stop = parseOptions(static_cast<int>(argv.size()), argv.data(), parsed.options);
  // Fetching the text also ends the capture. Both streams must be fetched on each call, because
  // googletest allows one capture per stream at a time and the next parse() starts new ones.
  parsed.said = ::testing::internal::GetCapturedStdout();
  parsed.said += ::testing::internal::GetCapturedStderr();
  return parsed;
}

TEST(FrameTimeOption, OnlyAFiniteTimeInItsRangeIsTaken) {
  // Both ends of the range belong to it: 1 and 1e-4 are taken below, while 2 and 0.00001 are
  // refused here. NaN needs its own care in a range check, as it compares false with either bound,
  // and "0.02s" shows that trailing text spoils a number. The bad values use the --dt=value form
  // and the good ones two separate words, so both forms are covered.
  for (const char* bad :
       {"nan", "NaN", "-nan", "inf", "-inf", "0", "-0.5", "0.00001", "2", "fast", "0.02s"}) {
    const Parsed parsed = parse({std::string("--dt=") + bad});
    EXPECT_EQ(parsed.stop, 2) << bad;
    EXPECT_NE(parsed.said.find("--dt"), std::string::npos) << parsed.said;
    EXPECT_NE(parsed.said.find("seconds from 0.0001 to 1"), std::string::npos) << parsed.said;
  }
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

  // The process id in the name keeps test processes running side by side apart. The file is not
  // created: a path where nothing exists yet is accepted.
  const std::filesystem::path fresh =
      folder / ("bd-options-" + std::to_string(getpid()) + ".sqlite3");
  const Parsed taken = parse({"--prefs", fresh.string()});
  EXPECT_EQ(taken.stop, std::nullopt) << taken.said;
  EXPECT_EQ(taken.options.prefs, fresh);
}

TEST(SeedOption, OnlyAWholeNumberTheGeneratorTakesIsASeed) {
  // 18446744073709551616 is 2^64, one more than a uint64_t holds. A plain strtoull would wrap "-1"
  // round to the largest value, skip the space in " 3" and accept "+4", so these pin down a
  // stricter reading: digits alone.
  for (const char* bad : {"-1", "99999999999999999999", "18446744073709551616", "", "1.5", " 3",
                          "+4", "0x10", "1e3", "seven"}) {
    const Parsed parsed = parse({"--seed", bad});
    EXPECT_EQ(parsed.stop, 2) << "'" << bad << "'";
    EXPECT_NE(parsed.said.find("--seed"), std::string::npos) << parsed.said;
    EXPECT_NE(parsed.said.find("from 0 to 18446744073709551615"), std::string::npos) << parsed.said;
  }
  for (const auto& [good, seed] :
       {std::pair{"0", uint64_t{0}}, std::pair{"42", uint64_t{42}},
        std::pair{"18446744073709551615", uint64_t{18446744073709551615u}}}) {
    const Parsed parsed = parse({"--seed", good});
    EXPECT_EQ(parsed.stop, std::nullopt) << good << parsed.said;
    EXPECT_EQ(parsed.options.seed, seed);
  }
}

TEST(PrefsOption, AnEmptyPathIsRefusedNotPlayedWithoutASavedGame) {
  const Parsed parsed = parse({"--prefs", ""});
  EXPECT_EQ(parsed.stop, 2);
  EXPECT_NE(parsed.said.find("--prefs"), std::string::npos) << parsed.said;
  EXPECT_NE(parsed.said.find("empty"), std::string::npos) << parsed.said;
}

// One kind of file for the parameterised tests. `name` becomes part of the test's name, so it must
// be unique in its suite and made of letters, digits or underscores; `make` puts the file at the
// given path, or does nothing for a path that is to stay empty.
struct NamedFile {
  std::string name;
  std::function<void(const std::filesystem::path&)> make;
};

// googletest finds this by argument-dependent lookup, so it must stay in NamedFile's namespace.
// Without it a failure would print the struct's raw bytes.
void PrintTo(const NamedFile& file, std::ostream* out) {
  *out << file.name;
}

// A set, because directory_iterator gives entries in no particular order and two listings are
// compared for equality.
std::set<std::string> namesIn(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// Nothing exists at file() until a test calls its parameter's `make`. Since the folder holds just
// what the test put there, its listing shows whatever the parser adds or removes.
class PrefsNamingAFile : public ::testing::TestWithParam<NamedFile> {
 protected:
  std::filesystem::path file() const { return folder_ / "named"; }
  prefs::testing::TempFolder folder_;
};

// Files a player may name by mistake; none of them may be set aside or written over.
class PrefsNamingNoSavedGame : public PrefsNamingAFile {};

TEST_P(PrefsNamingNoSavedGame, StopsTheRunAndLeavesTheFileAsItIs) {
  GetParam().make(file());
  // Taken after `make`, so anything it left beside the file counts as already there.
  const std::set<std::string> before = namesIn(folder_.path());
  // Only a regular file is read: opening a pipe with no writer would block the test. The check
  // follows links, so the link to a device is skipped too, and for these kinds the folder's
  // listing alone is compared.
  const std::string bytes =
      std::filesystem::is_regular_file(file()) ? prefs::testing::readBytes(file()) : "";

  const Parsed parsed = parse({"--prefs", file().string()});
  EXPECT_EQ(parsed.stop, 2);
  EXPECT_NE(parsed.said.find("--prefs: " + file().string()), std::string::npos) << parsed.said;
  EXPECT_EQ(namesIn(folder_.path()), before);
  if (std::filesystem::is_regular_file(file())) {
    EXPECT_EQ(prefs::testing::readBytes(file()), bytes);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, PrefsNamingNoSavedGame,
    ::testing::Values(
        NamedFile{"TextFile",
                  [](const auto& path) {
                    prefs::testing::writeBytes(path, "root:x:0:0:root:/root:/bin/bash\n");
                  }},
        NamedFile{"ShorterThanTheHeader",
                  [](const auto& path) { prefs::testing::writeBytes(path, "SQLite"); }},
        NamedFile{"HeaderWithoutItsZero",
                  [](const auto& path) {
                    // An SQLite file opens with 16 bytes, "SQLite format 3" and a zero. Here the
                    // sixteenth is a space, so comparing just the 15 visible characters would
                    // wrongly match.
                    prefs::testing::writeBytes(path, "SQLite format 3 and then some text");
                  }},
        NamedFile{"AnotherProgramsDatabase",
                  [](const auto& path) {
                    // The header is genuine here, so only the tables inside can tell this file
                    // from a saved game.
                    prefs::testing::RawDatabase(path).exec(
                        "CREATE TABLE notes(body TEXT); INSERT INTO notes VALUES('mine');");
                  }},
        NamedFile{"AnotherProgramsDatabaseInWalMode",
                  [](const auto& path) {
                    // Opening a database in WAL mode can create or remove -wal and -shm files
                    // beside it, which the comparison of folder listings would catch.
                    prefs::testing::RawDatabase(path).exec(
                        "PRAGMA journal_mode = WAL; CREATE TABLE notes(body TEXT);"
                        " INSERT INTO notes VALUES('mine');");
                  }},
        NamedFile{"Folder", [](const auto& path) { std::filesystem::create_directory(path); }},
        NamedFile{"Pipe", [](const auto& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
        NamedFile{"LinkToADevice",
                  [](const auto& path) { std::filesystem::create_symlink("/dev/null", path); }}),
    [](const auto& info) { return info.param.name; });

class PrefsNamingASavedGame : public PrefsNamingAFile {};

TEST_P(PrefsNamingASavedGame, IsTaken) {
  GetParam().make(file());
  const Parsed parsed = parse({"--prefs", file().string()});
  EXPECT_EQ(parsed.stop, std::nullopt) << parsed.said;
  EXPECT_EQ(parsed.options.prefs, file());
}

INSTANTIATE_TEST_SUITE_P(
    Files, PrefsNamingASavedGame,
    ::testing::Values(
        NamedFile{"NotThereYet", [](const auto&) {}},
        NamedFile{"EmptyFile", [](const auto& path) { prefs::testing::writeBytes(path, ""); }},
        // Damaged past its header: the store sets it aside when it opens it.
        NamedFile{"SqliteHeaderThenJunk",
                  [](const auto& path) {
                    // The length is given because the string holds a zero byte: built from the
                    // bare literal, it would end after 15 characters and lose the last byte of the
                    // header.
                    prefs::testing::writeBytes(
                        path, std::string("SQLite format 3\0", 16) + std::string(4000, 'x'));
                  }},
        NamedFile{"SavedGame",
                  [](const auto& path) {
                    prefs::testing::RawDatabase(path).exec(
                        "PRAGMA journal_mode = WAL;"
                        " CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL,"
                        " kind INTEGER NOT NULL, ival INTEGER, sval TEXT);"
                        " INSERT INTO prefs VALUES('prefMoney', 1, 500, NULL);");
                  }},
        NamedFile{"DatabaseWithNothingInIt",
                  [](const auto& path) {
                    // Setting user_version makes SQLite write its first page, so the file has a
                    // valid header but no tables, unlike the zero-length EmptyFile.
                    prefs::testing::RawDatabase(path).exec("PRAGMA user_version = 7;");
                  }}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace bd::app
