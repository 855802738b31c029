/*
 * Checks that a file is read whole, or that the result carries a kind of failure, a reason in
 * words and no bytes. Each test lays out its own files in a temporary folder and reads them with a
 * limit on their size. The failures covered are missing paths, things that are not plain files,
 * files over the limit and files without read permission.
 */
#include "engine/core/whole_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "../prefs/prefs_test_support.h"

namespace bd {
namespace {

namespace fs = std::filesystem;
using prefs::testing::TempFolder;
using prefs::testing::writeBytes;

TEST(WholeFile, ReadsEveryByteOfAPlainFile) {
  TempFolder folder;
  std::string bytes = "key=text\r\n";
  bytes += std::string(200000, '\0');  // more than one chunk, and zeros read as bytes
  bytes += "\xFF end";
  writeBytes(folder / "plain.txt", bytes);
  writeBytes(folder / "empty.txt", "");

  // The limit equals the size of the file, so a file that exactly fills it is still read.
  const WholeFile plain = readWholeFile(folder / "plain.txt", bytes.size());
  ASSERT_TRUE(plain.read()) << plain.why;
  EXPECT_EQ(plain.bytes, bytes);
  EXPECT_TRUE(plain.why.empty());
  // An empty file is a success. Empty bytes alone therefore do not mean failure; callers have to
  // ask read().
  const WholeFile empty = readWholeFile(folder / "empty.txt", 100);
  EXPECT_TRUE(empty.read()) << empty.why;
  EXPECT_TRUE(empty.bytes.empty());
}

// Whatever stands where a file should be, the reader ends at once with the reason and no bytes.
TEST(WholeFile, WhatIsNoReadableFileIsAFailureWithItsReason) {
  TempFolder folder;
  fs::create_directory(folder / "folder.txt");
  // Nobody writes to this pipe, so a reader that simply opened it and waited would hang the test
  // instead of failing it.
  ASSERT_EQ(mkfifo((folder / "pipe.txt").c_str(), 0600), 0);
  // One byte over the limit of 100 used below.
  writeBytes(folder / "big.txt", std::string(101, 'x'));
  // A link is judged by what it points to, here a folder.
  fs::create_symlink(folder / "folder.txt", folder / "link-to-folder.txt");
  struct Case {
    const char* name;
    WholeFile::Failure failure;
    const char* why;
  };
  const Case cases[] = {
      {"missing.txt", WholeFile::Failure::Missing, "there is no such file"},
      {"missing-folder/file.txt", WholeFile::Failure::Missing, "there is no such file"},
      {"folder.txt", WholeFile::Failure::NotAFile, "it is a folder"},
      {"link-to-folder.txt", WholeFile::Failure::NotAFile, "it is a folder"},
      {"pipe.txt", WholeFile::Failure::NotAFile, "it is not a plain file"},
      {"big.txt", WholeFile::Failure::TooBig, "it holds 101 bytes, more than the 100 it may hold"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const WholeFile got = readWholeFile(folder / c.name, 100);
    EXPECT_FALSE(got.read());
    EXPECT_EQ(got.failure, c.failure);
    EXPECT_EQ(got.why, c.why);
    EXPECT_TRUE(got.bytes.empty());
  }
}

TEST(WholeFile, AFileThatMayNotBeReadSaysWhy) {
  // A process with root rights can read a file whatever its mode, and then there would be no
  // failure to check.
  prefs::testing::PermissionsBind bind;
  if (!bind.holds()) {
    GTEST_SKIP() << "file permissions do not bind here";
  }
  TempFolder folder;
  writeBytes(folder / "secret.txt", "HELLO=hidden\n");
  fs::permissions(folder / "secret.txt", fs::perms::none);
  const WholeFile got = readWholeFile(folder / "secret.txt", 100);
  EXPECT_EQ(got.failure, WholeFile::Failure::Unreadable);
  // The reason is the system's own text for the refused open.
  EXPECT_EQ(got.why, "Permission denied");
  EXPECT_TRUE(got.bytes.empty());
}

}  // namespace
}  // namespace bd
