#pragma once

#include <filesystem>
#include <string>

namespace bd::prefs {

// A private copy of a saved game and the writes waiting in its -wal, in a fresh folder under the
// system temp folder, for reading a saved game whose own folder takes no writes: SQLite reads a
// -wal only through the -shm index it makes beside it. The folder goes, with whatever SQLite made
// there, when the copy does; nothing is ever copied back.
class ReadingCopy {
 public:
  explicit ReadingCopy(const std::filesystem::path& original);
  ~ReadingCopy();
  ReadingCopy(const ReadingCopy&) = delete;
  ReadingCopy& operator=(const ReadingCopy&) = delete;

  // Where the copy of the database file is; empty when it could not be made.
  const std::filesystem::path& file() const { return file_; }
  // Why the copy could not be made; empty when it was.
  const std::string& failure() const { return failure_; }

 private:
  bool copy(const std::filesystem::path& from, const std::filesystem::path& to);

  std::filesystem::path folder_;
  std::filesystem::path file_;
  std::string failure_;
};

}  // namespace bd::prefs
