#pragma once

#include <string>

// Where the saved game's folder is only a copy of what the platform keeps elsewhere (the
// browser's storage, on the web), these keep the two together. CMake builds one of
// storage_sync_desktop.cpp and storage_sync_web.cpp.
namespace bd::prefs {

// A write reached the saved game's file: the platform keeps it too.
void storageWritten();
// Empty, or a line for the player saying why progress will not outlast this session.
std::string storageProblem();

}  // namespace bd::prefs
