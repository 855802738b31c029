#include "game/front_end/buy_system.h"

#include <string>
#include <vector>

#include "../support/shipped_roster.h"
#include "engine/ui/widgets.h"
#include "game/state/money.h"
#include "game_fixture.h"

namespace bd::testing {
namespace {

using game::BuySystem;

enum class List { Characters, Cars };

// The word ends up in generated test names as well as in failure messages, so it must stay within
// letters, digits and underscores.
const char* listName(List list) {
  return list == List::Characters ? "character" : "car";
}

// A shop over the game's characters and cars, with its buy buttons, lock icons, confirm
// buttons, message and a wallet, as the selection scene gives it.
class ShopTest : public GameFixture {
 protected:
  // `sells` false leaves the shop without the roster its scene would give it.
  void build(int balance, bool sells = true) {
    store.setInt("prefMoney", balance);
    play([this, sells](Scene& s) {
      s.create("Wallet").add<game::Money>();
      shop = &s.create("Shop").add<BuySystem>();
      if (sells) {
        shop->roster = shippedRoster();
      }
      fill(s, "Char", game::kCharacterCount, shop->chars, shop->charsBuyButtons, shop->charsLock);
      fill(s, "Car", game::kCarCount, shop->cars, shop->carsBuyButtons, shop->carsLock);
      shop->selectChar = &s.create("SelectChar").add<ui::Button>();
      shop->selectCar = &s.create("SelectCar").add<ui::Button>();
      shop->noMoneyText = &s.create("NoMoney").add<ui::TextLabel>();
    });
  }
  static void fill(Scene& s, const std::string& prefix, size_t count,
                   std::vector<Ref<GameObject>>& models, std::vector<Ref<GameObject>>& buttons,
                   std::vector<Ref<GameObject>>& locks) {
    for (size_t i = 0; i < count; ++i) {
      const std::string n = std::to_string(i);
      models.push_back(&s.create(prefix + n));
      buttons.push_back(&s.create(prefix + "Buy" + n));
      locks.push_back(&s.create(prefix + "Lock" + n));
      // The scene starts with every lock icon hidden.
      locks.back()->setActive(false);
    }
  }
  std::vector<Ref<GameObject>>& models(List list) {
    return list == List::Characters ? shop->chars : shop->cars;
  }
  std::vector<Ref<GameObject>>& buttons(List list) {
    return list == List::Characters ? shop->charsBuyButtons : shop->carsBuyButtons;
  }
  std::vector<Ref<GameObject>>& locks(List list) {
    return list == List::Characters ? shop->charsLock : shop->carsLock;
  }
  ui::Button& confirm(List list) {
    return list == List::Characters ? *shop->selectChar : *shop->selectCar;
  }
  // Shows entry `k` of `list` alone and hides the other list, as the selection menu does.
  void display(List list, int k) {
    for (List each : {List::Characters, List::Cars}) {
      for (size_t i = 0; i < models(each).size(); ++i) {
        models(each)[i]->setActive(each == list && static_cast<int>(i) == k);
      }
    }
  }
  void buy(List list, int k) {
    const std::string op =
        (list == List::Characters ? "selectChar" : "selectCar") + std::to_string(k);
    ASSERT_TRUE(types.find("BuySystem")->operation(op)->call(*shop, std::nullopt)) << op;
  }
  // Which of the list's buy buttons and lock icons are shown, as "b3 l3".
  std::string shownParts(List list) {
    std::string shown;
    for (size_t i = 0; i < buttons(list).size(); ++i) {
      shown += buttons(list)[i]->activeSelf() ? " b" + std::to_string(i) : "";
      shown += locks(list)[i]->activeSelf() ? " l" + std::to_string(i) : "";
    }
    return shown;
  }
  bool messageShown() { return shop->noMoneyText->gameObject().activeSelf(); }
  int balance() { return game::Money::instance->currentMoney; }

  // Set by the scene callback and owned by the scene; null until a scene has been played.
  BuySystem* shop = nullptr;
};

// One row of the purchase table. The last two fields are separate expectations, because a refusal
// can be silent: character 2 at a balance of 749 is neither bought nor answered with the message.
struct ShopCase {
  List list;
  int entry;
  int ownershipValue;  // what its key holds before the purchase; ignored for keyless entries
  int balance;
  bool bought;   // the purchase goes through
  bool message;  // the no-money message shows
};

std::string keyOf(List list, int entry) {
  const auto& entries =
      list == List::Characters ? shippedRoster().characters : shippedRoster().cars;
  return std::string(entries[static_cast<size_t>(entry)].key);
}

int priceOf(List list, int entry) {
  const auto& entries =
      list == List::Characters ? shippedRoster().characters : shippedRoster().cars;
  return entries[static_cast<size_t>(entry)].price;
}

class ShopCaseTest : public ShopTest, public ::testing::WithParamInterface<ShopCase> {};

// Before and after pressing the buy operation of the entry on display: the net effect on the
// display, the balance, the saved balance and the ownership key.
TEST_P(ShopCaseTest, DisplayAndPurchaseFollowOwnershipAndBalance) {
  const ShopCase c = GetParam();
  const std::string key = keyOf(c.list, c.entry);
  const bool keyless = key.empty();
  // Entry 0 is expected to be owned without a seeded flag, and a keyless entry has nowhere to keep
  // one, so only the others get the case's value.
  if (!keyless && c.entry > 0) {
    store.setInt(key, c.ownershipValue);
  }
  build(c.balance);
  display(c.list, c.entry);
  frames(1);
  // Only the exact value 1 counts as owned. Character 3 holding 2 is still locked, so the next
  // checks expect " b3 l3" and an unusable confirm button.
  const bool ownedBefore = c.entry == 0 || keyless || c.ownershipValue == 1;
  const std::string k = std::to_string(c.entry);
  // The string covers the whole list, so this also fails when a button or lock of an entry that
  // isn't on display shows up.
  EXPECT_EQ(shownParts(c.list), ownedBefore ? "" : " b" + k + " l" + k);
  EXPECT_EQ(confirm(c.list).interactable, ownedBefore);

  // Entries already owned are pressed too: character 4 with flag 1 and a balance of 5000 must
  // still have 5000 afterwards.
  if (c.entry > 0) {
    buy(c.list, c.entry);
  }
  frames(1);
  // Car 1 costs 900, so a balance of 901 must leave 1, in the wallet and in the store alike.
  const int paid = c.bought ? priceOf(c.list, c.entry) : 0;
  EXPECT_EQ(balance(), c.balance - paid);
  EXPECT_EQ(store.getInt("prefMoney"), c.bought ? c.balance - paid : c.balance);
  if (!keyless && c.entry > 0) {
    // A refused purchase must leave the flag as it was: car 6 holding -1 with a balance of 10
    // still holds -1. A successful one replaces any other value with 1, as for character 3 holding
    // 2.
    EXPECT_EQ(store.getInt(key), c.bought ? 1 : c.ownershipValue);
  }
  const bool ownedAfter = ownedBefore || c.bought;
  EXPECT_EQ(shownParts(c.list), ownedAfter ? "" : " b" + k + " l" + k);
  EXPECT_EQ(confirm(c.list).interactable, ownedAfter);
  EXPECT_EQ(messageShown(), c.message);
}

// Test names can't contain a minus sign, so -1 is spelled out, as in "car6_holdsMinus1_balance10".
// Names must also be unique, so two rows may not share list, entry, flag and balance.
std::string caseName(const ::testing::TestParamInfo<ShopCase>& info) {
  const ShopCase& c = info.param;
  const std::string holds = c.ownershipValue < 0 ? "Minus" + std::to_string(-c.ownershipValue)
                                                 : std::to_string(c.ownershipValue);
  return std::string(listName(c.list)) + std::to_string(c.entry) + "_holds" + holds + "_balance" +
         std::to_string(c.balance);
}

INSTANTIATE_TEST_SUITE_P(BothLists, ShopCaseTest,
                         ::testing::Values(
                             // the free entries and the always-owned ones
                             ShopCase{List::Characters, 0, 0, 1000, false, false},
                             ShopCase{List::Characters, 5, 0, 1000, false, false},
                             ShopCase{List::Cars, 0, 0, 1000, false, false},
                             ShopCase{List::Cars, 5, 0, 0, false, false},
                             ShopCase{List::Cars, 7, 0, 0, false, false},
                             // exactly the price, and more
                             ShopCase{List::Characters, 1, 0, 300, true, false},
                             ShopCase{List::Characters, 7, 0, 5000, true, false},
                             ShopCase{List::Cars, 6, 0, 4500, true, false},
                             ShopCase{List::Cars, 1, 0, 901, true, false},
                             // one below: only character 1 says so
                             ShopCase{List::Characters, 1, 0, 299, false, true},
                             ShopCase{List::Characters, 2, 0, 749, false, false},
                             ShopCase{List::Characters, 6, 0, 1499, false, false},
                             ShopCase{List::Cars, 3, 0, 2249, false, false},
                             ShopCase{List::Cars, 4, 0, 3599, false, false},
                             // already owned: nothing to buy, nothing charged
                             ShopCase{List::Characters, 4, 1, 5000, false, false},
                             ShopCase{List::Cars, 2, 1, 5000, false, false},
                             // a flag other than 1 is not ownership
                             ShopCase{List::Characters, 3, 2, 900, true, false},
                             ShopCase{List::Cars, 6, -1, 10, false, false}),
                         caseName);

TEST_F(ShopTest, FreshStoreLocksExactlyTheEntriesForSale) {
  build(0);
  frames(1);
  // Nothing in the test writes these two keys; the shop has to set them itself on a store that
  // lacks them.
  EXPECT_EQ(store.getInt("defaultChar"), 1);
  EXPECT_EQ(store.getInt("defaultCar"), 1);
  // The gaps are the entries that need no purchase: 0 and 5 in both lists, and 7 among the cars.
  const std::vector<int> forSale[2] = {{1, 2, 3, 4, 6, 7}, {1, 2, 3, 4, 6}};
  for (List list : {List::Characters, List::Cars}) {
    const std::vector<int>& locked = forSale[list == List::Characters ? 0 : 1];
    for (int k = 0; k < static_cast<int>(models(list).size()); ++k) {
      // Entries are shown one at a time with a frame after each, because the buttons and locks
      // follow the entry on display.
      display(list, k);
      frames(1);
      const bool isLocked = std::find(locked.begin(), locked.end(), k) != locked.end();
      const std::string n = std::to_string(k);
      EXPECT_EQ(shownParts(list), isLocked ? " b" + n + " l" + n : "")
          << listName(list) << " " << k;
      EXPECT_EQ(confirm(list).interactable, !isLocked) << listName(list) << " " << k;
    }
  }
}

// A shop its scene gave no roster knows no price: it locks nothing, offers nothing and takes
// no money, whatever another scene's tables said.
TEST_F(ShopTest, AShopGivenNoRosterSellsNothing) {
  build(5000, false);
  for (List list : {List::Characters, List::Cars}) {
    display(list, 1);
    frames(1);
    EXPECT_EQ(shownParts(list), "") << listName(list);
    buy(list, 1);
    frames(1);
  }
  EXPECT_EQ(balance(), 5000);
  EXPECT_FALSE(store.hasKey("Jacket"));
  EXPECT_FALSE(store.hasKey("America"));
}

TEST_F(ShopTest, NoMoneyMessageStaysForTwoSecondsAndCanShowAgain) {
  build(10);
  display(List::Characters, 1);
  frames(1);
  buy(List::Characters, 1);
  frames(114);  // 1.9 s
  EXPECT_TRUE(messageShown());
  frames(9);  // 2.05 s
  EXPECT_FALSE(messageShown());
  frames(1);
  // The countdown is back at its full length once the message has gone, which is why the second
  // refusal can keep the message up for another 1.9 s.
  EXPECT_FLOAT_EQ(shop->noMoneyTextTime, 2.0f);
  buy(List::Characters, 1);
  frames(114);
  EXPECT_TRUE(messageShown());
  EXPECT_EQ(balance(), 10);
}

TEST_F(ShopTest, TwoPressesBeforeTheNextFrameChargeOnce) {
  build(1000);
  display(List::Cars, 1);
  frames(1);
  buy(List::Cars, 1);
  buy(List::Cars, 1);
  // Car 1 costs 900, so 1000 becomes 100. No frame runs after the presses, so wallet and store
  // must both be right as soon as the calls return.
  EXPECT_EQ(balance(), 100);
  EXPECT_EQ(store.getInt("prefMoney"), 100);
}

// In the character phase no car is on display: the cars' buy buttons stay as the start left
// them, hidden, and the car confirm button follows the remembered free car.
TEST_F(ShopTest, ListOfTheOtherPhaseStaysHidden) {
  build(0);
  for (List list : {List::Characters, List::Cars}) {
    for (const auto& button : buttons(list)) {
      // Switched on by hand before the frames below, so the empty results have to come from the
      // shop hiding the buttons.
      button->setActive(true);
    }
  }
  display(List::Characters, 0);
  frames(2);
  EXPECT_EQ(shownParts(List::Cars), "");
  EXPECT_EQ(shownParts(List::Characters), "");
  EXPECT_TRUE(confirm(List::Cars).interactable);
}

TEST_F(ShopTest, ShortListsNullEntriesAndNoWalletDoNotCrash) {
  play([this](Scene& s) {
    shop = &s.create("Shop").add<BuySystem>();
    shop->roster = shippedRoster();
    shop->chars = {&s.create("Char0"), nullptr, &s.create("Char2")};
    shop->charsBuyButtons = {nullptr, &s.create("Buy1")};
    shop->cars = {nullptr};
    shop->carsLock = {&s.create("Lock0"), nullptr};
  });
  shop->chars[0]->setActive(false);
  frames(2);
  for (int k = 1; k <= 7; ++k) {
    buy(List::Characters, k);
    buy(List::Cars, k);
  }
  frames(2);
  EXPECT_FALSE(store.hasKey("Jacket"));
  EXPECT_FALSE(store.hasKey("America"));
  EXPECT_EQ(shop->lockNumberChar, 2);
}

}  // namespace
}  // namespace bd::testing
