/*
 * Reads a whole file into memory within a size limit and reports trouble as a WholeFile failure.
 * readWholeFile first lets refusal judge the path without opening it, then opens the file and
 * hands it to readOpened, which reads in chunks and checks the limit again.
 */
#include "engine/core/whole_file.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <new>
#include <stdexcept>
#include <system_error>

namespace bd {

namespace {

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using OpenFile = std::unique_ptr<std::FILE, CloseFile>;

WholeFile failed(WholeFile::Failure failure, std::string why) {
  WholeFile result;
  result.failure = failure;
  result.why = std::move(why);
  return result;
}

// Zero means that no error code was recorded, so a general sentence stands in for the system's
// message.
std::string errorText(int error) {
  return error != 0 ? std::error_code(error, std::generic_category()).message()
                    : std::string("the system reported a read error");
}

std::string tooBig(std::uintmax_t size, std::uintmax_t largest) {
  return "it holds " + std::to_string(size) + " bytes, more than the " + std::to_string(largest) +
         " it may hold";
}

// What stops a file from being read before it is opened.
WholeFile refusal(const std::filesystem::path& file, std::uintmax_t largest) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(file, error);
  // The type is examined before `error`, so that a missing file gets its own failure and not the
  // general Unreadable.
  switch (status.type()) {
    case std::filesystem::file_type::not_found:
      return failed(WholeFile::Failure::Missing, "there is no such file");
    case std::filesystem::file_type::regular:
      break;
    case std::filesystem::file_type::directory:
      return failed(WholeFile::Failure::NotAFile, "it is a folder");
    default:
      // A pipe or a device would block or never end.
      return failed(error ? WholeFile::Failure::Unreadable : WholeFile::Failure::NotAFile,
                    error ? error.message() : "it is not a plain file");
  }
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) {
    return failed(WholeFile::Failure::Unreadable, error.message());
  }
  if (size > largest) {
    return failed(WholeFile::Failure::TooBig, tooBig(size, largest));
  }
  // A default WholeFile has failure None, which readWholeFile takes as leave to go on.
  return {};
}

WholeFile readOpened(std::FILE* in, std::uintmax_t largest) {
  WholeFile result;
  std::array<char, 64 * 1024> chunk;
  for (;;) {
    const size_t got = std::fread(chunk.data(), 1, chunk.size(), in);
    result.bytes.append(chunk.data(), got);
    // A file that grows while it is read is held to the same bound.
    if (result.bytes.size() > largest) {
      return failed(WholeFile::Failure::TooBig, tooBig(result.bytes.size(), largest));
    }
    // A short read means the end or an error, and ferror below tells which. A file of exactly
    // 65536 bytes takes a second read, which returns 0.
    if (got < chunk.size()) {
      break;
    }
  }
  if (std::ferror(in) != 0) {
    return failed(WholeFile::Failure::Unreadable, errorText(errno));
  }
  return result;
}

}  // namespace

WholeFile readWholeFile(const std::filesystem::path& file, std::uintmax_t largest) {
  try {
    if (WholeFile refused = refusal(file, largest); !refused.read()) {
      return refused;
    }
    // Cleared so that errorText does not report a code left by some earlier call.
    errno = 0;
    const OpenFile in(std::fopen(file.c_str(), "rb"));
    if (!in) {
      return failed(WholeFile::Failure::Unreadable, errorText(errno));
    }
    return readOpened(in.get(), largest);
  } catch (const std::bad_alloc&) {
    return failed(WholeFile::Failure::TooBig, "there is not enough memory to hold it");
  } catch (const std::length_error&) {
    // Thrown when the string would pass its maximum size, so it is reported like a failed
    // allocation.
    return failed(WholeFile::Failure::TooBig, "there is not enough memory to hold it");
  }
}

}  // namespace bd
