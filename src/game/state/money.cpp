/*
 * Holds the balance in memory between the read on load and an explicit SaveMoney; until that call
 * the saved amount stays the old one. The label is rewritten from currentMoney each frame, so a
 * change needs no refresh call.
 */
#include "game/state/money.h"

#include <limits>

#include "engine/core/engine.h"
#include "engine/core/type_builder.h"
#include "engine/prefs/pref_store.h"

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

int32_t saturated(int64_t value) {
  constexpr int64_t kLow = std::numeric_limits<int32_t>::min();
  constexpr int64_t kHigh = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(value < kLow ? kLow : (value > kHigh ? kHigh : value));
}

}  // namespace

void Money::addMoney(int moneyToAdd) {
  // Widened before adding: 2147483647 plus 1 is cut back to 2147483647, where a 32-bit sum would
  // overflow.
  currentMoney = saturated(static_cast<int64_t>(currentMoney) + moneyToAdd);
}

// The balance is not checked here: paying 20 out of 5 leaves -15, so callers compare first.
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
