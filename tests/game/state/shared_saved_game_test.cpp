#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "../../engine/prefs/prefs_test_support.h"
#include "../../support/shipped_roster.h"
#include "engine/prefs/sqlite_pref_store.h"
#include "engine/runtime/engine.h"
#include "game/front_end/buy_system.h"
#include "game/game_types.h"
#include "game/state/money.h"
#include "scenes/scene_list.h"

namespace bd::testing {
namespace {

using game::BuySystem;
using game::Money;
using prefs::testing::CapturedLog;
using prefs::testing::RawDatabase;
using prefs::testing::TempFolder;

// One running copy of the game in the shop: its own connection to the shared saved game, its
// own engine, wallet and shop.
class Copy {
 public:
  explicit Copy(const std::filesystem::path& file) : store_(prefs::SqlitePrefStore::open(file)) {
    game::describeAllTypes(types_);
    SceneList list;
    list.add("Shop", [this](Scene& s) {
      s.create("Wallet").add<Money>();
      shop_ = &s.create("Shop").add<BuySystem>();
      shop_->roster = shippedRoster();
    });
    engine_ = std::make_unique<Engine>(*store_, types_, std::move(list));
    scenes::addGameAssets(*engine_);
    engine_->start();
  }

  Money& wallet() { return *Money::instance.in(*engine_); }
  BuySystem& shop() { return *shop_; }
  prefs::PrefStore& store() { return *store_; }

 private:
  std::unique_ptr<prefs::SqlitePrefStore> store_;
  TypeRegistry types_;
  std::unique_ptr<Engine> engine_;
  BuySystem* shop_ = nullptr;
};

class SharedSavedGame : public ::testing::Test {
 protected:
  SharedSavedGame() { prefs::SqlitePrefStore::open(file())->setInt("prefMoney", 10000); }
  std::filesystem::path file() const { return folder_ / "prefs.sqlite3"; }
  int64_t stored(const char* key) const {
    return RawDatabase(file()).integer(
        std::string("SELECT coalesce(max(ival), 0) FROM prefs WHERE key = '") + key + "'");
  }

 private:
  TempFolder folder_;
};

// The first copy buys, a second starts, earns and buys, then the first earns again: each copy's
// changes land on top of the other's, and each wallet shows the sum once it has saved.
TEST_F(SharedSavedGame, EarningsAndPurchasesOfTwoCopiesAddUp) {
  Copy first(file());
  first.shop().selectChar1();
  EXPECT_EQ(stored("prefMoney"), 9700);
  Copy second(file());
  second.wallet().addMoney(450);
  second.wallet().SaveMoney();
  second.shop().selectCar1();
  EXPECT_EQ(stored("prefMoney"), 9250);
  first.wallet().addMoney(10);
  first.wallet().SaveMoney();
  EXPECT_EQ(stored("prefMoney"), 9260);
  EXPECT_EQ(first.wallet().currentMoney, 9260);
  EXPECT_EQ(stored("Jacket"), 1);
  EXPECT_EQ(stored("America"), 1);
}

// A wallet that still shows what it read at the start must not pay with money another copy has
// spent, nor pay for what another copy has bought.
TEST_F(SharedSavedGame, APurchaseGoesByWhatTheSavedGameHolds) {
  Copy first(file());
  Copy second(file());
  second.shop().selectCar4();  // 3600
  second.shop().selectCar6();  // 4500
  second.shop().selectChar1();
  ASSERT_EQ(stored("prefMoney"), 1600);
  ASSERT_EQ(first.wallet().currentMoney, 10000);

  first.shop().selectChar1();  // already bought
  first.shop().selectChar7();  // 1800, more than is left
  EXPECT_EQ(stored("prefMoney"), 1600);
  EXPECT_EQ(stored("FeCo"), 0);
  EXPECT_EQ(first.wallet().currentMoney, 1600) << "the wallet shows what it found";
  EXPECT_EQ(first.store().getInt("Jacket"), 1) << "the shop shows what it found";
  first.shop().selectChar6();  // 1500
  EXPECT_EQ(stored("prefMoney"), 100);
  EXPECT_EQ(stored("FePolice"), 1);
}

// Cut off between the thing and its price (here the file refuses the price), a purchase leaves
// neither in the saved game, nor in the running game.
TEST_F(SharedSavedGame, APurchaseWhosePriceCannotBeSavedBuysNothing) {
  CapturedLog log;
  Copy copy(file());
  RawDatabase(file()).exec(
      "CREATE TRIGGER refuse BEFORE UPDATE ON prefs WHEN NEW.key = 'prefMoney'"
      " BEGIN SELECT RAISE(ABORT, 'disk full'); END");
  copy.shop().selectChar1();
  EXPECT_EQ(stored("Jacket"), 0);
  EXPECT_EQ(stored("prefMoney"), 10000);
  EXPECT_EQ(copy.store().getInt("Jacket"), 0);
  EXPECT_EQ(copy.wallet().currentMoney, 10000);
}

}  // namespace
}  // namespace bd::testing
