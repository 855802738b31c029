#pragma once

#include <filesystem>
#include <string_view>

namespace bd::prefs {

// $XDG_DATA_HOME/blockdrive/prefs.sqlite3, else $HOME/.local/share/blockdrive/prefs.sqlite3.
std::filesystem::path defaultPrefsPath();

// The same rule with the variables given (empty when unset), for callers that know them.
std::filesystem::path prefsPathFor(std::string_view xdgDataHome, std::string_view home);

}  // namespace bd::prefs
