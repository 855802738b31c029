/*
 * Checks how a broken preferences file is given a new name and moved there along with its SQLite
 * companion files. The tests pass one fixed moment, so the stamped names can be written out in
 * full. Each works in a temporary folder of its own, so the names in use are just those the test
 * has put there.
 */
#include "engine/prefs/broken_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "prefs_test_support.h"

namespace bd::prefs {
namespace {

using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;

// 2026-12-23 01:15:00 UTC.
const std::chrono::system_clock::time_point kMoment{std::chrono::seconds(1797988500)};

TEST(BrokenFileName, StampsTheUtcTimeAndSkipsNamesInUse) {
  TempFolder folder;
  std::filesystem::path file = folder / "prefs.sqlite3";
  std::filesystem::path first = folder / "prefs.sqlite3.broken-20261223T011500Z";
  EXPECT_EQ(brokenFileName(file, kMoment), first);

  writeBytes(first, "older");
  EXPECT_EQ(brokenFileName(file, kMoment), first.string() + "-1");

  // Here "-1" itself is free and only its "-wal" exists. SQLite pairs a log with a database by
  // name, so a file moved to "-1" would sit beside a log that isn't its own.
  writeBytes(first.string() + "-1-wal", "a companion alone still takes the name");
  EXPECT_EQ(brokenFileName(file, kMoment), first.string() + "-2");
}

TEST(MoveBrokenFileAside, MovesTheFileAndItsCompanionsTogether) {
  TempFolder folder;
  std::filesystem::path file = folder / "prefs.sqlite3";
  writeBytes(file, "main");
  writeBytes(file.string() + "-wal", "log");

  MovedAside moved = moveBrokenFileAside(file, kMoment);
  // Stops the test here on failure, since the lines below dereference newPath.
  ASSERT_TRUE(moved.newPath) << moved.failure;
  EXPECT_EQ(readBytes(*moved.newPath), "main");
  EXPECT_EQ(readBytes(moved.newPath->string() + "-wal"), "log");
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_FALSE(std::filesystem::exists(file.string() + "-wal"));
  // No "-shm" was written, so a missing companion neither fails the move nor turns up at the new
  // place.
  EXPECT_FALSE(std::filesystem::exists(moved.newPath->string() + "-shm"));
}

TEST(MoveBrokenFileAside, ReportsWhyWhenTheFileCannotMove) {
  TempFolder folder;
  MovedAside moved = moveBrokenFileAside(folder / "absent.sqlite3", kMoment);
  EXPECT_FALSE(moved.newPath);
  EXPECT_NE(moved.failure.find("absent.sqlite3"), std::string::npos) << moved.failure;
}

}  // namespace
}  // namespace bd::prefs
