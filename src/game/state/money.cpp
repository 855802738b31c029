#include "game/state/money.h"

#include <limits>

#include "engine/core/engine.h"
#include "engine/prefs/pref_store.h"

namespace bd::game {

Ref<Money> Money::instance;

namespace {

int32_t saturated(int64_t value) {
  constexpr int64_t kLow = std::numeric_limits<int32_t>::min();
  constexpr int64_t kHigh = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(value < kLow ? kLow : (value > kHigh ? kHigh : value));
}

}  // namespace

void Money::addMoney(int moneyToAdd) {
  currentMoney = saturated(static_cast<int64_t>(currentMoney) + moneyToAdd);
}

void Money::PayMoney(int PayMoney) {
  currentMoney = saturated(static_cast<int64_t>(currentMoney) - PayMoney);
}

void Money::SaveMoney() {
  engine().prefs().setInt(prefMoney, currentMoney);
}

void Money::onLoad() {
  instance = this;
  currentMoney = engine().prefs().getInt(prefMoney);
}

void Money::onFrame() {
  if (moneyText) {
    moneyText->text = std::to_string(currentMoney);
  }
}

}  // namespace bd::game
