#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace bd {

// What reading a whole file gave: its bytes, or why there are none.
struct WholeFile {
  enum class Failure { None, Missing, NotAFile, TooBig, Unreadable };

  std::string bytes;
  Failure failure = Failure::None;
  std::string why;  // for the log, such as "it is a folder"; empty when read

  bool read() const { return failure == Failure::None; }
};

// Reads a whole regular file of at most `largest` bytes. Never throws: a missing file, a folder,
// a device or pipe, a file too big and any read error each come back as a failure with the
// reason, and no bytes, so that the caller can say what is wrong and fall back.
WholeFile readWholeFile(const std::filesystem::path& file, std::uintmax_t largest);

}  // namespace bd
