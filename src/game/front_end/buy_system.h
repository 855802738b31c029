#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/widgets.h"
#include "game/state/roster.h"

namespace bd::game {

// One entry of the shop's lists: the key that records its ownership and its price.
using ShopEntry = RosterEntry;

// The selection scene's shop: lock icons and buy buttons for the characters and cars not yet
// owned, purchases paid from the wallet, and the confirm buttons usable only for what is owned.
// It sells by the keys and prices of the roster its scene gives it; without one it sells nothing.
class BuySystem : public Component {
 public:
  std::vector<Ref<GameObject>> chars;
  std::vector<Ref<GameObject>> charsBuyButtons;
  std::vector<Ref<GameObject>> charsLock;
  std::vector<Ref<GameObject>> cars;
  std::vector<Ref<GameObject>> carsBuyButtons;
  std::vector<Ref<GameObject>> carsLock;
  Ref<ui::Button> selectChar;
  Ref<ui::Button> selectCar;
  int lockNumberChar = 0;  // the character on display, as last seen
  int lockNumberCar = 0;   // the car on display, as last seen
  Ref<ui::TextLabel> moneyTextForBuy;
  Ref<ui::TextLabel> noMoneyText;  // the balance-too-low message
  float noMoneyTextTime = 2.0f;    // seconds left before the message hides
  std::optional<Roster> roster;    // what it sells, as the scene's builder read it from the tables

  void selectChar1() { buyCharacter(1); }
  void selectChar2() { buyCharacter(2); }
  void selectChar3() { buyCharacter(3); }
  void selectChar4() { buyCharacter(4); }
  void selectChar5() {}  // always owned
  void selectChar6() { buyCharacter(6); }
  void selectChar7() { buyCharacter(7); }
  void selectCar1() { buyCar(1); }
  void selectCar2() { buyCar(2); }
  void selectCar3() { buyCar(3); }
  void selectCar4() { buyCar(4); }
  void selectCar5() {}  // always owned
  void selectCar6() { buyCar(6); }
  void selectCar7() {}  // always owned

  static void describe(TypeBuilder<BuySystem>& type);
  void onLoad() override;
  void onStart() override;
  void onFrame() override;

 private:
  void buyCharacter(int index);
  void buyCar(int index);
  // Only character 1 tells the player that the balance is short.
  void buy(const ShopEntry& entry, bool tellWhenShort);
  void countDownMessage();

  int value = 0;  // read by no operation
};

}  // namespace bd::game
