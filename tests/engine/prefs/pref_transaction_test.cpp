#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/sqlite_pref_store.h"
#include "prefs_test_support.h"
#include "store_makers.h"

namespace bd::prefs {
namespace {

using testing::CapturedLog;
using testing::RawDatabase;
using testing::TempFolder;

template <typename Maker>
class Transaction : public testing::EitherStore<Maker> {};
TYPED_TEST_SUITE(Transaction, testing::StoreMakers);

TYPED_TEST(Transaction, CommitsEveryWriteOrNone) {
  this->store().setInt("prefMoney", 1000);
  const TransactionResult bought = this->store().transact([](PrefTransaction& transaction) {
    const int32_t balance = transaction.getInt("prefMoney");
    transaction.setInt("Jacket", 1);
    transaction.setInt("prefMoney", balance - 300);
    transaction.setString("Des", "End");
    EXPECT_EQ(transaction.getInt("prefMoney"), 700) << "a read after a write sees the write";
    return true;
  });
  const TransactionResult declined = this->store().transact([](PrefTransaction& transaction) {
    transaction.setInt("Hoodie", 1);
    transaction.setInt("prefMoney", 0);
    return false;
  });
  EXPECT_EQ(bought, TransactionResult::Committed);
  EXPECT_EQ(declined, TransactionResult::Declined);
  this->reopen();
  EXPECT_EQ(this->store().getInt("prefMoney"), 700);
  EXPECT_EQ(this->store().getInt("Jacket"), 1);
  EXPECT_EQ(this->store().getString("Des"), "End");
  EXPECT_FALSE(this->store().hasKey("Hoodie"));
}

// What a transaction reads: what the file holds now, though another copy of the game wrote it
// after this one started; and the store's own reads follow it from then on.
TEST(FileTransaction, ReadsTheFileAndNotWhatTheStoreRemembers) {
  TempFolder folder;
  auto mine = SqlitePrefStore::open(folder / "prefs.sqlite3");
  auto other = SqlitePrefStore::open(folder / "prefs.sqlite3");
  mine->setInt("prefMoney", 100);
  mine->setInt("Jacket", 1);
  other->setInt("prefMoney", 250);
  other->eraseAll();
  other->setInt("prefMoney", 40);
  ASSERT_EQ(mine->getInt("prefMoney"), 100) << "the store no longer keeps what it read";

  int32_t seen = 0;
  int32_t owned = -1;
  const TransactionResult result = mine->transact([&](PrefTransaction& transaction) {
    seen = transaction.getInt("prefMoney");
    owned = transaction.getInt("Jacket");
    return false;
  });
  EXPECT_EQ(result, TransactionResult::Declined);
  EXPECT_EQ(seen, 40);
  EXPECT_EQ(owned, 0);
  EXPECT_EQ(mine->getInt("prefMoney"), 40);
  EXPECT_FALSE(mine->hasKey("Jacket"));
  // What the store took in counts as saved: a later write of the old value still reaches the file.
  mine->setInt("prefMoney", 100);
  EXPECT_EQ(SqlitePrefStore::open(folder / "prefs.sqlite3")->getInt("prefMoney"), 100);
}

// A file that refuses one of the writes (here a trigger, as a full disk would refuse the page)
// keeps none of them, and the store's memory keeps none either.
TEST(FileTransaction, AWriteRefusedHalfwayLeavesNothingOfTheTransaction) {
  TempFolder folder;
  CapturedLog log;
  auto store = SqlitePrefStore::open(folder / "prefs.sqlite3");
  store->setInt("prefMoney", 1000);
  RawDatabase(folder / "prefs.sqlite3")
      .exec(
          "CREATE TRIGGER refuse BEFORE UPDATE ON prefs WHEN NEW.key = 'prefMoney'"
          " BEGIN SELECT RAISE(ABORT, 'refused'); END");

  const TransactionResult result = store->transact([](PrefTransaction& transaction) {
    transaction.setInt("Jacket", 1);
    transaction.setInt("prefMoney", transaction.getInt("prefMoney") - 300);
    return true;
  });
  EXPECT_EQ(result, TransactionResult::Failed);
  EXPECT_FALSE(store->hasKey("Jacket"));
  EXPECT_EQ(store->getInt("prefMoney"), 1000);
  ASSERT_FALSE(log.lines().empty());
  EXPECT_NE(log.lines()[0].find("refused"), std::string::npos) << log.lines()[0];
  RawDatabase file(folder / "prefs.sqlite3");
  EXPECT_EQ(file.text("SELECT count(*) FROM prefs WHERE key = 'Jacket'"), "0");
  EXPECT_EQ(file.integer("SELECT ival FROM prefs WHERE key = 'prefMoney'"), 1000);
}

}  // namespace
}  // namespace bd::prefs
