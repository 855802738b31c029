#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/published.h"
#include "engine/core/ref.h"
#include "engine/ui/widgets.h"

namespace bd::game {

// The wallet of the running scene: the balance in memory, shown on a label, written to the saved
// game only by SaveMoney.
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

  void onLoad() override;
  void onFrame() override;
};

}  // namespace bd::game
