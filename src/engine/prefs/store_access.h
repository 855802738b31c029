#pragma once

#include <filesystem>
#include <string>

namespace bd::prefs {

enum class StoreAccess {
  ReadWrite,       // the file, or for a new file its folder, takes writes
  ReadOnly,        // the file cannot be written; its folder can hold SQLite's side files
  ReadOnlyFolder,  // nothing can be made beside the file: it is read as it lies
};

// Asked before opening, with the rights the game runs with, so a saved game the player cannot
// write is still read instead of failing half-way through a read-write open.
StoreAccess storeAccessFor(const std::filesystem::path& file);

// Why a store opened with `access` keeps its changes in memory; empty for ReadWrite.
std::string readOnlyReason(const std::filesystem::path& file, StoreAccess access);

}  // namespace bd::prefs
