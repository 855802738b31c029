#include "engine/prefs/store_access.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include <system_error>

namespace bd::prefs {
namespace {

std::filesystem::path folderOf(const std::filesystem::path& file) {
  std::filesystem::path folder = file.parent_path();
  return folder.empty() ? std::filesystem::path(".") : folder;
}

// The effective ids and capabilities decide, as they do for open(2); plain access(2) would ask
// about the real user instead.
bool allows(const std::filesystem::path& path, int mode) {
  return faccessat(AT_FDCWD, path.c_str(), mode, AT_EACCESS) == 0;
}

}  // namespace

StoreAccess storeAccessFor(const std::filesystem::path& file) {
  // A folder needs search as well as write rights before a file can be made in it. One that is
  // not there yet is made when the store opens, which says so if it cannot be.
  if (!allows(folderOf(file), W_OK | X_OK) && errno != ENOENT) {
    return StoreAccess::ReadOnlyFolder;
  }
  std::error_code error;
  bool exists = std::filesystem::exists(file, error);
  return !exists || allows(file, W_OK) ? StoreAccess::ReadWrite : StoreAccess::ReadOnly;
}

std::string readOnlyReason(const std::filesystem::path& file, StoreAccess access) {
  switch (access) {
    case StoreAccess::ReadOnly:
      return "the file is read-only";
    case StoreAccess::ReadOnlyFolder:
      return "its folder " + folderOf(file).string() + " cannot be written";
    case StoreAccess::ReadWrite:
      break;
  }
  return {};
}

}  // namespace bd::prefs
