/*
 * Checks the Money balance: loading from the store, saving, clamping at the int32_t limits and
 * showing on a label. Tests reach the component through its static instance, and the fixture's
 * store outlives a scene load, so only saved changes carry over.
 */
#include <limits>

#include "game/state/money.h"
#include "game_fixture.h"

namespace bd::testing {
namespace {

using game::Money;

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

class MoneyTest : public GameFixture {
 protected:
  // Anything the wallet should load must be put in the store before this call.
  Money& wallet() {
    play([](Scene& s) { s.create("Wallet").add<Money>(); });
    return *Money::instance;
  }
};

TEST_F(MoneyTest, LoadsTheStoredBalanceAndPublishesItself) {
  store.setInt("prefMoney", 275);
  Money& money = wallet();
  EXPECT_EQ(money.currentMoney, 275);
  EXPECT_EQ(Money::instance.get(), &money);
}

TEST_F(MoneyTest, ChangesReachTheStoreOnlyWhenSaved) {
  Money& money = wallet();
  money.addMoney(100);
  money.PayMoney(30);
  EXPECT_EQ(money.currentMoney, 70);
  EXPECT_FALSE(store.hasKey("prefMoney"));
  money.SaveMoney();
  EXPECT_EQ(store.getInt("prefMoney"), 70);
}

// One balance change: add is applied to start first, then pay is taken from the result.
struct Saturation {
  int32_t start;
  int add;
  int pay;
  int32_t expected;
};

TEST_F(MoneyTest, BalanceStopsAtTheLimitsInsteadOfWrapping) {
  // A negative amount works the other way round, and kMin has no positive int32_t counterpart.
  // Paying kMin from -5 gives -5 + 2147483648 = 2147483643, which is kMax - 4 and needs no
  // clamping, while from 0 it passes the limit and stops at kMax.
  const Saturation cases[] = {
      {kMax - 5, 10, 0, kMax}, {kMax, kMax, 0, kMax},   {kMin + 5, 0, 10, kMin},
      {kMin, 0, kMax, kMin},   {0, kMin, 0, kMin},      {0, 0, kMin, kMax},
      {5, 0, kMin, kMax},      {-5, 0, kMin, kMax - 4}, {100, -50, 0, 50},
      {10, 0, -20, 30},
  };
  Money& money = wallet();
  for (const Saturation& c : cases) {
    money.currentMoney = c.start;
    money.addMoney(c.add);
    money.PayMoney(c.pay);
    EXPECT_EQ(money.currentMoney, c.expected)
        << "start " << c.start << " add " << c.add << " pay " << c.pay;
  }
}

TEST_F(MoneyTest, LabelShowsPlainDigitsWithAMinusSign) {
  ui::TextLabel* label = nullptr;
  play([&label](Scene& s) {
    label = &s.create("Label").add<ui::TextLabel>();
    s.create("Wallet").add<Money>().moneyText = label;
  });
  Money::instance->currentMoney = -1234567;
  frames(1);
  EXPECT_EQ(label->text, "-1234567");
}

TEST_F(MoneyTest, EachSceneReadsTheBalanceAfresh) {
  play([](Scene& s) { s.create("Wallet").add<Money>(); });
  Money::instance->addMoney(50);  // never saved
  // The new scene's Money finds nothing stored, so the unsaved 50 is gone and the balance is 0.
  engine->requestLoad(0);
  frames(1);
  EXPECT_EQ(Money::instance->currentMoney, 0);
}

}  // namespace
}  // namespace bd::testing
