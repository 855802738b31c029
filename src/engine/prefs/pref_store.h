#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/prefs/pref_transaction.h"

namespace bd::prefs {

// What became of the saved game as the store opened, for the player to be told.
struct StoreCondition {
  bool keptAside = false;  // the file did not read and was kept aside under another name
  bool notSaving = false;  // this session's progress will not reach the file
  bool fine() const { return !keptAside && !notSaving; }
};

// The saved game: a persistent map from text keys to either a 32-bit integer or a string.
class PrefStore {
 public:
  virtual ~PrefStore() = default;
  virtual int32_t getInt(std::string_view key, int32_t fallback = 0) const = 0;
  virtual std::string getString(std::string_view key, std::string_view fallback = {}) const = 0;
  virtual void setInt(std::string_view key, int32_t value) = 0;
  virtual void setString(std::string_view key, std::string_view value) = 0;
  virtual void eraseAll() = 0;
  // Reads and writes that belong together (a price and what it buys, a balance and a change to
  // it made by another copy of the game): all of the writes reach the saved game or none does.
  virtual TransactionResult transact(const TransactionWork& work) = 0;
  virtual bool hasKey(std::string_view key) const = 0;  // for tests and tools; the game never asks
  virtual StoreCondition condition() const { return {}; }
};

}  // namespace bd::prefs
