#include "engine/prefs/default_prefs_path.h"

#include <cstdlib>

namespace bd::prefs {
namespace {

constexpr std::string_view kGameFolder = "blockdrive";
constexpr std::string_view kFileName = "prefs.sqlite3";

std::string_view environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string_view(value) : std::string_view();
}

}  // namespace

std::filesystem::path prefsPathFor(std::string_view xdgDataHome, std::string_view home) {
  // The XDG rules say a relative value is invalid and must be ignored, like an empty one.
  std::filesystem::path dataHome(xdgDataHome);
  if (dataHome.empty() || !dataHome.is_absolute()) {
    // With no home either, the working folder is the only place left to keep progress.
    dataHome =
        home.empty() ? std::filesystem::path() : std::filesystem::path(home) / ".local/share";
  }
  return dataHome / kGameFolder / kFileName;
}

std::filesystem::path defaultPrefsPath() {
  return prefsPathFor(environment("XDG_DATA_HOME"), environment("HOME"));
}

}  // namespace bd::prefs
