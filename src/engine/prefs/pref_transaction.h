#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/prefs/pref_map.h"

namespace bd::prefs {

// What one transaction of the saved game sees and does. Reads give what the saved game holds at
// this moment, which another copy of the game may have changed since this one last looked (or
// what this transaction itself has set); writes are held until the work is done, then committed
// together.
class PrefTransaction {
 public:
  virtual ~PrefTransaction() = default;
  virtual int32_t getInt(std::string_view key, int32_t fallback = 0) = 0;
  void setInt(std::string_view key, int32_t value) { assign(writes_, key, value); }
  void setString(std::string_view key, std::string_view value) {
    assign(writes_, key, std::string(value));
  }
  const PrefMap& writes() const { return writes_; }

 private:
  PrefMap writes_;
};

// Returns true to commit what it set, false to leave the saved game as it was.
using TransactionWork = std::function<bool(PrefTransaction&)>;

enum class TransactionResult {
  Committed,  // every write is in the saved game
  Declined,   // the work returned false: nothing was written
  Failed,     // the saved game could not take the writes: none of them is in it
};

// The transaction of a store held wholly in memory: nothing can come between its reads and its
// writes, so it reads and then writes the map itself.
TransactionResult transactInMemory(PrefMap& values, const TransactionWork& work);

}  // namespace bd::prefs
