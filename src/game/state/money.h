#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/published.h"
#include "engine/core/ref.h"
#include "engine/prefs/pref_transaction.h"
#include "engine/ui/widgets.h"

namespace bd::game {

// A price and what it buys, paid in one change of the saved game.
struct Purchase {
  int price = 0;
  bool needsMore = false;     // the balance must exceed the price, not only reach it
  std::string_view ownedKey;  // set to 1 with the payment; already 1: nothing is paid again
};

enum class PurchaseResult { Bought, Short, AlreadyOwned, NotSaved };

// The wallet of the running scene: the balance in memory, shown on a label, written to the saved
// game only by SaveMoney. Other copies of the game may share the saved game, so the wallet writes
// its own changes on top of what the saved game holds, never a balance read long ago.
class Money : public Component {
 public:
  static Published<Money> instance;  // the wallet of the scene that loaded last
  static void describe(TypeBuilder<Money>& type);

  Ref<ui::TextLabel> moneyText;
  int32_t currentMoney = 0;
  const std::string prefMoney = "prefMoney";

  // The balance stops at the limits of a 32-bit count instead of wrapping round.
  void addMoney(int moneyToAdd);
  void PayMoney(int PayMoney);
  void SaveMoney();
  // SaveMoney with other writes that must reach the saved game with it or not at all.
  bool saveWith(const std::function<void(prefs::PrefTransaction&)>& alongside);
  // Tests the balance (as the saved game holds it, with this wallet's unsaved changes) and pays
  // the price with what it buys in one change of the saved game.
  PurchaseResult buy(const Purchase& purchase);
  // Writes the balance as it is, over whatever the saved game holds: for a new game, which sets
  // the balance instead of changing it.
  void storeWhole();

  void onLoad() override;
  void onFrame() override;

 private:
  // The balance this wallet's changes are counted from: what the saved game held when the wallet
  // last read or wrote it.
  int32_t lastStored_ = 0;
};

}  // namespace bd::game
