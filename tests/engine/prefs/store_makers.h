#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/sqlite_pref_store.h"
#include "prefs_test_support.h"

namespace bd::prefs::testing {

// Both stores must behave alike; the SQLite one can also be reopened before a check, so every
// rule is seen to hold for what comes back from the file too.
struct MemoryStoreMaker {
  std::unique_ptr<PrefStore> store = std::make_unique<MemoryPrefStore>();
  void reopen() {}
};

struct SqliteStoreMaker {
  TempFolder folder;
  std::unique_ptr<PrefStore> store = SqlitePrefStore::open(folder / "prefs.sqlite3");
  void reopen() {
    store.reset();
    store = SqlitePrefStore::open(folder / "prefs.sqlite3");
  }
};

using StoreMakers = ::testing::Types<MemoryStoreMaker, SqliteStoreMaker>;

// A typed test's fixture over one store of either kind.
template <typename Maker>
class EitherStore : public ::testing::Test {
 protected:
  PrefStore& store() { return *maker_.store; }
  void reopen() { maker_.reopen(); }

 private:
  Maker maker_;
};

}  // namespace bd::prefs::testing
