/*
 * Keeps a balance in memory and reconciles it with the saved game by difference. What currentMoney
 * holds beyond lastStored_ is this wallet's unsaved change, and saveWith and buy add that change
 * to the figure they read inside their transaction. Once a write commits, both fields take the new
 * balance, so no change is counted twice. onLoad starts the pair equal, and storeWhole makes them
 * equal again without merging.
 */
#include "game/state/money.h"

#include <limits>

#include "engine/core/type_builder.h"
#include "engine/prefs/pref_store.h"
#include "engine/runtime/engine.h"
#include "game/state/pref_keys.h"

namespace bd::game {

Published<Money> Money::instance;

void Money::describe(TypeBuilder<Money>& type) {
  type.computed("instance", FieldKind::Reference,
                [](Money& c) { return static_cast<Component*>(Money::instance.in(c.engine())); })
      .field("moneyText", &Money::moneyText)
      .field("currentMoney", &Money::currentMoney)
      .computed("prefMoney", FieldKind::Plain, [](Money& m) { return m.prefMoney; })
      .operation("addMoney", &Money::addMoney)
      .operation("PayMoney", &Money::PayMoney)
      .operation("SaveMoney", &Money::SaveMoney);
}

namespace {

// Callers must widen to 64 bits before they add or subtract; a sum already done in 32 bits would
// have overflowed before it got here.
int32_t saturated(int64_t value) {
  constexpr int64_t kLow = std::numeric_limits<int32_t>::min();
  constexpr int64_t kHigh = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(value < kLow ? kLow : (value > kHigh ? kHigh : value));
}

// What the balance is once this wallet's own changes since `lastStored` go on top of `stored`.
// With one copy of the game the two are the same and this is the wallet's balance.
int32_t merged(int32_t stored, int32_t current, int32_t lastStored) {
  // With 100 stored, 130 in memory and 80 last stored, this wallet has gained 50 of its own, so
  // the result is 150.
  return saturated(static_cast<int64_t>(stored) + current - lastStored);
}

bool enough(int32_t balance, const Purchase& purchase) {
  return purchase.needsMore ? balance > purchase.price : balance >= purchase.price;
}

}  // namespace

void Money::addMoney(int moneyToAdd) {
  currentMoney = saturated(static_cast<int64_t>(currentMoney) + moneyToAdd);
}

void Money::PayMoney(int PayMoney) {
  currentMoney = saturated(static_cast<int64_t>(currentMoney) - PayMoney);
}

void Money::SaveMoney() {
  saveWith(nullptr);
}

// A save that fails keeps the change in memory and counted, so the next save carries it.
bool Money::saveWith(const std::function<void(prefs::PrefTransaction&)>& alongside) {
  int32_t balance = currentMoney;
  const prefs::TransactionResult result =
      engine().prefs().transact([&](prefs::PrefTransaction& transaction) {
        balance = merged(transaction.getInt(prefMoney), currentMoney, lastStored_);
        transaction.setInt(prefMoney, balance);
        if (alongside) {
          alongside(transaction);
        }
        return true;
      });
  if (result != prefs::TransactionResult::Committed) {
    return false;
  }
  // The balance in memory can change here without being earned, since it takes in what another
  // copy saved.
  currentMoney = balance;
  lastStored_ = balance;
  return true;
}

PurchaseResult Money::buy(const Purchase& purchase) {
  int32_t stored = lastStored_;
  PurchaseResult verdict = PurchaseResult::Short;
  const prefs::TransactionResult result =
      engine().prefs().transact([&](prefs::PrefTransaction& transaction) {
        stored = transaction.getInt(prefMoney);
        // Ownership is tested before the balance, so an owned item answers AlreadyOwned even to a
        // wallet that could not pay for it.
        if (!purchase.ownedKey.empty() && keys::isSet(transaction.getInt(purchase.ownedKey))) {
          verdict = PurchaseResult::AlreadyOwned;
          return false;
        }
        const int32_t balance = merged(stored, currentMoney, lastStored_);
        if (!enough(balance, purchase)) {
          return false;
        }
        if (!purchase.ownedKey.empty()) {
          transaction.setInt(purchase.ownedKey, 1);
        }
        transaction.setInt(prefMoney, saturated(static_cast<int64_t>(balance) - purchase.price));
        verdict = PurchaseResult::Bought;
        return true;
      });
  if (result == prefs::TransactionResult::Failed) {
    return PurchaseResult::NotSaved;
  }
  // This runs for refused purchases too, and must come before lastStored_ moves. From 100 stored,
  // 130 in memory and 80 last stored it gives 150 against 100, so the 50 stays unsaved.
  currentMoney = merged(stored, currentMoney, lastStored_);
  lastStored_ = stored;
  if (verdict == PurchaseResult::Bought) {
    // Repeats in memory the subtraction the transaction wrote, from the same merged balance, so
    // nothing is left to save.
    PayMoney(purchase.price);
    lastStored_ = currentMoney;
  }
  return verdict;
}

void Money::storeWhole() {
  engine().prefs().setInt(prefMoney, currentMoney);
  // Without this the next save would add the old difference on top of the balance just written.
  lastStored_ = currentMoney;
}

// Read from the file, not from what this copy of the game saw when it started: another copy may
// have saved since.
void Money::onLoad() {
  instance = this;
  prefs::PrefStore& store = engine().prefs();
  int32_t stored = store.getInt(prefMoney);
  const prefs::TransactionResult result = store.transact([&](prefs::PrefTransaction& transaction) {
    stored = transaction.getInt(prefMoney);
    return false;
  });
  currentMoney = result == prefs::TransactionResult::Failed ? store.getInt(prefMoney) : stored;
  lastStored_ = currentMoney;
}

void Money::onFrame() {
  if (moneyText) {
    moneyText->text = std::to_string(currentMoney);
  }
}

}  // namespace bd::game
