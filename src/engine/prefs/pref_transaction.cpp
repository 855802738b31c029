/*
 * Runs the work against a map in memory, holding its writes apart until it returns true, so
 * declining leaves the map as it was.
 */
#include "engine/prefs/pref_transaction.h"

namespace bd::prefs {
namespace {

class MemoryTransaction final : public PrefTransaction {
 public:
  explicit MemoryTransaction(const PrefMap& values) : values_(values) {}

  int32_t getInt(std::string_view key, int32_t fallback) override {
    // The work's own writes hide the map: a key it has just set to a string gives the fallback,
    // even where the map holds an integer.
    if (writes().find(key) != writes().end()) {
      return intOr(writes(), key, fallback);
    }
    return intOr(values_, key, fallback);
  }

 private:
  const PrefMap& values_;
};

}  // namespace

TransactionResult transactInMemory(PrefMap& values, const TransactionWork& work) {
  MemoryTransaction transaction(values);
  if (!work(transaction)) {
    return TransactionResult::Declined;
  }
  for (const auto& [key, value] : transaction.writes()) {
    assign(values, key, value);
  }
  return TransactionResult::Committed;
}

}  // namespace bd::prefs
