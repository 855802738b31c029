/*
 * Keeps prefs in a single in-memory map that reads, writes and transactions all share, so nothing
 * touches the disk.
 */
#include "engine/prefs/memory_pref_store.h"

#include <string>

namespace bd::prefs {

int32_t MemoryPrefStore::getInt(std::string_view key, int32_t fallback) const {
  return intOr(values_, key, fallback);
}

std::string MemoryPrefStore::getString(std::string_view key, std::string_view fallback) const {
  return stringOr(values_, key, fallback);
}

void MemoryPrefStore::setInt(std::string_view key, int32_t value) {
  assign(values_, key, value);
}

void MemoryPrefStore::setString(std::string_view key, std::string_view value) {
  assign(values_, key, std::string(value));
}

void MemoryPrefStore::eraseAll() {
  values_.clear();
}

TransactionResult MemoryPrefStore::transact(const TransactionWork& work) {
  return transactInMemory(values_, work);
}

bool MemoryPrefStore::hasKey(std::string_view key) const {
  // Looks for the key itself, so a stored 0 or empty string counts as present, which a getter's
  // fallback could not tell apart.
  return values_.find(key) != values_.end();
}

}  // namespace bd::prefs
