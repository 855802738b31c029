#pragma once

#include "engine/prefs/pref_map.h"
#include "engine/prefs/pref_store.h"

namespace bd::prefs {

// A store that lives only as long as the object; for unit tests of code that reads prefs.
class MemoryPrefStore final : public PrefStore {
 public:
  int32_t getInt(std::string_view key, int32_t fallback = 0) const override;
  std::string getString(std::string_view key, std::string_view fallback = {}) const override;
  void setInt(std::string_view key, int32_t value) override;
  void setString(std::string_view key, std::string_view value) override;
  void eraseAll() override;
  TransactionResult transact(const TransactionWork& work) override;
  bool hasKey(std::string_view key) const override;

 private:
  PrefMap values_;
};

}  // namespace bd::prefs
