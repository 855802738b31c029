/*
 * Checks what SqlitePrefStore does with a database that opens but holds rows or a key index it
 * cannot use. The tests build such a file through a raw connection, close that, and open the store
 * on it. The rows that read must arrive in a fresh store, and one log line must tell what
 * happened. The parameterised test takes one bad row at a time and also compares the file set
 * aside with the original; RowSalvage covers several bad rows at once and an index that disagrees
 * with its table.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/sqlite_pref_store.h"
#include "prefs_test_support.h"

namespace bd::prefs {
namespace {

using testing::CapturedLog;
using testing::RawDatabase;
using testing::readBytes;
using testing::TempFolder;

// Kind 1 keeps its value in ival and kind 2 in sval. These three rows are the "3 keys" the log is
// searched for, so adding one here changes what those tests must expect.
constexpr const char* kStoreWithGoodRows =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL,"
    " ival INTEGER, sval TEXT); PRAGMA user_version = 1;"
    "INSERT INTO prefs VALUES('prefMoney', 1, 1200, NULL);"
    "INSERT INTO prefs VALUES('PersonSelect', 1, 2, NULL);"
    "INSERT INTO prefs VALUES('Des', 2, NULL, 'End');";

struct UnreadableRow {
  std::string name;
  std::string insert;
  std::vector<std::string> logged;  // what the log line must say about the row
};

void PrintTo(const UnreadableRow& row, std::ostream* out) {
  *out << row.name;
}

// SQLite's column types convert where they can but do not refuse: 'lots' stays text and 2.5 stays
// a fraction in an INTEGER column, and a blob stays a blob in a TEXT key. That is how each of
// these rows gets into the table at all.
const UnreadableRow kUnreadableRows[] = {
    {"IntegerOutOfRange",
     "INSERT INTO prefs VALUES('coins', 1, 5000000000, NULL)",
     {"'coins'", "5000000000"}},
    {"UnknownKind", "INSERT INTO prefs VALUES('coins', 7, 3, NULL)", {"'coins'", "kind 7"}},
    {"IntegerKindHoldingText",
     "INSERT INTO prefs VALUES('coins', 1, 'lots', NULL)",
     {"'coins'", "not an integer"}},
    {"IntegerKindHoldingAFraction",
     "INSERT INTO prefs VALUES('coins', 1, 2.5, NULL)",
     {"'coins'", "not an integer"}},
    {"TextKindWithoutText",
     "INSERT INTO prefs VALUES('coins', 2, 4, NULL)",
     {"'coins'", "no text"}},
    {"KeyThatIsNotText", "INSERT INTO prefs VALUES(x'00ff', 1, 3, NULL)", {"key that is not text"}},
};

class UnreadableRowSalvage : public ::testing::TestWithParam<UnreadableRow> {
 protected:
  std::filesystem::path storePath() const { return folder_ / "prefs.sqlite3"; }

  // The last row comes without its semicolon, which is added here. The connection closes on
  // return, so the store meets the file with no other user.
  void makeStore(const std::string& moreRows) const {
    RawDatabase db(storePath());
    db.exec(std::string(kStoreWithGoodRows) + moreRows + ";");
  }

  // Side files set aside share the stem, so -wal and -shm are passed over to find the database
  // itself.
  std::optional<std::filesystem::path> setAsideFile() const {
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
      std::string name = entry.path().filename().string();
      if (name.starts_with("prefs.sqlite3.broken-") && !name.ends_with("-wal") &&
          !name.ends_with("-shm")) {
        return entry.path();
      }
    }
    return std::nullopt;
  }

  static void expectTheGoodRows(const SqlitePrefStore& store) {
    EXPECT_EQ(store.getInt("prefMoney"), 1200);
    EXPECT_EQ(store.getInt("PersonSelect"), 2);
    EXPECT_EQ(store.getString("Des"), "End");
  }

  TempFolder folder_;
  CapturedLog log_;
};

TEST_P(UnreadableRowSalvage, CarriesTheRowsThatReadIntoAFreshStoreAndNamesTheOneDropped) {
  makeStore(GetParam().insert);
  // Read before the store opens the file, as the original is no longer under this name afterwards.
  std::string original = readBytes(storePath());

  auto store = SqlitePrefStore::open(storePath());
  EXPECT_TRUE(store->savesToDisk());
  // Together with notSaving being false, this tells a replaced store that works from one that
  // cannot save.
  EXPECT_TRUE(store->condition().keptAside);
  EXPECT_FALSE(store->condition().notSaving);
  expectTheGoodRows(*store);
  EXPECT_FALSE(store->hasKey("coins"));

  std::optional<std::filesystem::path> aside = setAsideFile();
  ASSERT_TRUE(aside);
  EXPECT_TRUE(readBytes(*aside) == original) << "the set-aside bytes differ from the original";
  ASSERT_EQ(log_.lines().size(), 1u);
  std::string line = log_.lines()[0];
  EXPECT_EQ(line.rfind("warning ", 0), 0u) << line;
  // The space matters: the set-aside name also begins with the store's path but goes on with
  // ".broken-", so a match without the space could come from that name alone.
  EXPECT_NE(line.find(storePath().string() + " "), std::string::npos) << line;
  EXPECT_NE(line.find(aside->string()), std::string::npos) << line;
  for (const std::string& said : GetParam().logged) {
    EXPECT_NE(line.find(said), std::string::npos) << "no " << said << " in: " << line;
  }
  // Cutting through the first space removes the level "warning", which leaves the text the store
  // offers as its notice.
  EXPECT_EQ(store->notice(), line.substr(line.find(' ') + 1));

  store.reset();
  auto reopened = SqlitePrefStore::open(storePath());
  expectTheGoodRows(*reopened);
  EXPECT_TRUE(reopened->condition().fine()) << "the fresh store has nothing to tell";
  // The count includes the first opening's warning, so 1 means that reopening added nothing.
  EXPECT_EQ(log_.lines().size(), 1u) << "the fresh store did not read cleanly";
}

INSTANTIATE_TEST_SUITE_P(Rows, UnreadableRowSalvage, ::testing::ValuesIn(kUnreadableRows),
                         [](const auto& info) { return info.param.name; });

// Borrows the helpers without a parameter: these tests use TEST_F, so GetParam has no value here
// and must not be called.
class RowSalvage : public UnreadableRowSalvage {};

TEST_F(RowSalvage, EveryDroppedRowIsNamedOnce) {
  makeStore(
      "INSERT INTO prefs VALUES('coins', 1, 5000000000, NULL);"
      "INSERT INTO prefs VALUES('gems', 9, NULL, 'x')");

  auto store = SqlitePrefStore::open(storePath());
  expectTheGoodRows(*store);
  ASSERT_EQ(log_.lines().size(), 1u);
  std::string line = log_.lines()[0];
  EXPECT_NE(line.find("2 rows"), std::string::npos) << line;
  EXPECT_NE(line.find("'coins'"), std::string::npos) << line;
  EXPECT_NE(line.find("'gems'"), std::string::npos) << line;
  EXPECT_NE(line.find("3 keys"), std::string::npos) << line;
}

// Points the key index's entry for prefMoney, stored with rowid 50, at rowid 51, where no row
// is: every row still reads by a scan, but a write of that key finds the file damaged.
void sendTheIndexAstray(const std::filesystem::path& file, int64_t indexPage) {
  std::string bytes = readBytes(file);
  // Must match the page_size set when the test builds the file. Pages count from 1, so page 3
  // starts at byte 8192.
  constexpr size_t kPageSize = 4096;
  const size_t pageStart = static_cast<size_t>(indexPage - 1) * kPageSize;
  // An index entry holds the key followed by its rowid, and 50 fits in one byte. The search starts
  // at the index's page because the key's text also stands in the table.
  const size_t entry = bytes.find(std::string("prefMoney") + char{50}, pageStart);
  ASSERT_LT(entry, pageStart + kPageSize) << "no index entry for prefMoney";
  // "prefMoney" has nine letters, so the byte at offset 9 is the rowid.
  bytes[entry + 9] = char{51};
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

TEST_F(RowSalvage, AKeyIndexAtOddsWithTheRowsIsFoundAndWhatReadsIsKept) {
  int64_t indexPage = 0;
  {
    RawDatabase db(storePath());
    db.exec(
        "PRAGMA page_size = 4096; CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL,"
        " kind INTEGER NOT NULL, ival INTEGER, sval TEXT); PRAGMA user_version = 1;"
        "INSERT INTO prefs(rowid, key, kind, ival, sval) VALUES(50, 'prefMoney', 1, 1200, NULL);"
        "INSERT INTO prefs VALUES('PersonSelect', 1, 2, NULL);"
        "INSERT INTO prefs VALUES('Des', 2, NULL, 'End');");
    // SQLite gives this name to the index behind the PRIMARY KEY. With three short rows the index
    // fits in its root page, so the entry is sure to be there.
    indexPage = std::stoll(
        db.text("SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_prefs_1'"));
  }
  sendTheIndexAstray(storePath(), indexPage);

  auto store = SqlitePrefStore::open(storePath());
  // Each row still reads by itself, so the damage has to be noticed on opening, before a write
  // runs into it.
  EXPECT_TRUE(store->condition().keptAside);
  expectTheGoodRows(*store);
  ASSERT_EQ(log_.lines().size(), 1u);
  EXPECT_NE(log_.lines()[0].find("3 keys"), std::string::npos) << log_.lines()[0];
  // Writes the very key whose index entry was altered; the reopening below shows that it reached
  // the fresh store.
  store->setInt("prefMoney", 1300);
  store.reset();

  auto reopened = SqlitePrefStore::open(storePath());
  EXPECT_EQ(reopened->getInt("prefMoney"), 1300) << "the write was lost";
  EXPECT_TRUE(reopened->condition().fine());
}

}  // namespace
}  // namespace bd::prefs
