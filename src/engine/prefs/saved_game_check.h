#pragma once

#include <filesystem>
#include <string>

namespace bd::prefs {

// Why the existing file at `path` must not be opened as a saved game, or empty when it may be:
// a file that is no saved game (another program's, or no database at all) is refused and left as
// it is, because only a saved game that does not read is ever set aside. A plain file only: the
// caller tells folders, devices and missing files apart.
std::string notASavedGame(const std::filesystem::path& path);

}  // namespace bd::prefs
