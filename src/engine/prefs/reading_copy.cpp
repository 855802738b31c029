/*
 * Copies a database file, and its -wal when one is found, into a new temp folder that is removed
 * with the object. The constructor does all the work: file_ is set only once the copying has
 * succeeded, and otherwise failure_ says what stopped it.
 */
#include "engine/prefs/reading_copy.h"

#include <stdlib.h>

#include <cerrno>
#include <system_error>

namespace bd::prefs {

ReadingCopy::ReadingCopy(const std::filesystem::path& original) {
  std::error_code error;
  const std::filesystem::path temp = std::filesystem::temp_directory_path(error);
  if (error) {
    failure_ = "there is no temp folder: " + error.message();
    return;
  }
  // mkdtemp makes the folder for this process alone (mode 0700), under a name no one else has.
  std::string pattern = (temp / "blockdrive-saved-game-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    failure_ =
        "cannot make a folder in " + temp.string() + ": " + std::generic_category().message(errno);
    return;
  }
  // Set before the copying starts, so the destructor also clears away a folder whose copy failed
  // half-way.
  folder_ = pattern;
  // The file name is kept and the journal is named after it, because SQLite looks for `name-wal`
  // beside `name`.
  const std::filesystem::path copied = folder_ / original.filename();
  std::filesystem::path wal = original;
  wal += "-wal";
  std::filesystem::path copiedWal = copied;
  copiedWal += "-wal";
  if (copy(original, copied) && (!std::filesystem::exists(wal, error) || copy(wal, copiedWal))) {
    file_ = copied;
  }
}

ReadingCopy::~ReadingCopy() {
  if (!folder_.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
}

bool ReadingCopy::copy(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code error;
  std::filesystem::copy_file(from, to, error);
  if (error) {
    failure_ = "cannot copy " + from.string() + " to " + to.string() + ": " + error.message();
  }
  return !error;
}

}  // namespace bd::prefs
