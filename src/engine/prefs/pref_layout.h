#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/pref_map.h"
#include "engine/prefs/sqlite_support.h"

namespace bd::prefs {

// Raised whenever the table changes shape, so an older game recognises a newer file.
inline constexpr int64_t kLayoutVersion = 1;
inline constexpr int64_t kIntKind = 1;
inline constexpr int64_t kStringKind = 2;

enum class LayoutState {
  Empty,      // a brand-new (or emptied) file: the table must be created
  Current,    // the table is there with this game's shape and version
  Unstamped,  // the table has the right shape but the version was never written
};

struct StoredRows {
  PrefMap values;                    // every row that reads
  std::vector<std::string> dropped;  // one per row that does not: its key and why
};

// Checks the file is an intact store this game can read, and loads every key from it. A file that
// fails the check leaves in `rows` whatever a plain scan could still read of it.
std::optional<OpenProblem> readStore(sqlite3* db, LayoutState& state, StoredRows& rows);

// Makes the file ready for writes: WAL journal, and the table when there is none yet. Another
// copy of the game may be creating the same new file at once, so a table it made first is
// taken as it is; whoever found the file Empty must read it again, as that copy may have saved.
std::optional<OpenProblem> prepareForWrites(sqlite3* db, LayoutState state);

}  // namespace bd::prefs
