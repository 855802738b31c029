#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace bd::prefs {

// `<file>.broken-<UTC time>`, with `-1`, `-2`... added until neither it nor its -wal/-shm exist.
std::filesystem::path brokenFileName(const std::filesystem::path& file,
                                     std::chrono::system_clock::time_point now);

struct MovedAside {
  std::optional<std::filesystem::path> newPath;  // set when the file and its companions moved
  std::string failure;                           // why not, otherwise
};

// Renames a database file and the -wal/-shm beside it, so none of it is lost and the original
// name is free for a fresh store.
MovedAside moveBrokenFileAside(const std::filesystem::path& file,
                               std::chrono::system_clock::time_point now);

// Renames only the -wal and -shm beside a database file, to the names they would have beside it
// set aside (`<file>.broken-<UTC time>-wal`), for a journal that does not fit the file: the file
// stays where it is. `newPath` is where the -wal went.
MovedAside moveJournalAside(const std::filesystem::path& file,
                            std::chrono::system_clock::time_point now);

}  // namespace bd::prefs
