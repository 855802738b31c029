/*
 * Holds each preference store listed in StoreMakers to the same behaviour, by running every test
 * once per maker. Most tests write through store(), call reopen() and only then read, so what they
 * check has to outlast the reopening. Reads pass a fallback that differs from the stored value
 * wherever a lost key could otherwise pass for a kept one.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/sqlite_pref_store.h"
#include "prefs_test_support.h"
#include "store_makers.h"

namespace bd::prefs {
namespace {

using testing::TempFolder;

// The base class depends on Maker, which is why the tests reach store() and reopen() through
// this->.
template <typename Maker>
class PrefStoreSemantics : public testing::EitherStore<Maker> {};
TYPED_TEST_SUITE(PrefStoreSemantics, testing::StoreMakers);

// Runs without any write. The last check also shows that reading a missing key with a fallback
// doesn't create it.
TYPED_TEST(PrefStoreSemantics, AbsentKeysGiveTheFallback) {
  EXPECT_EQ(this->store().getInt("missing"), 0);
  EXPECT_EQ(this->store().getInt("missing", -7), -7);
  EXPECT_EQ(this->store().getString("missing"), "");
  EXPECT_EQ(this->store().getString("missing", "none"), "none");
  EXPECT_FALSE(this->store().hasKey("missing"));
}

TYPED_TEST(PrefStoreSemantics, IntegersKeepTheirFullRange) {
  const int32_t values[] = {0, -1, 1, std::numeric_limits<int32_t>::min(),
                            std::numeric_limits<int32_t>::max()};
  for (int32_t value : values) {
    this->store().setInt("n" + std::to_string(value), value);
  }
  this->reopen();
  for (int32_t value : values) {
    // The fallback 42 is none of the values; with the default of 0, a lost key would pass for the
    // stored 0.
    EXPECT_EQ(this->store().getInt("n" + std::to_string(value), 42), value);
  }
}

// A key holds one kind at a time, tried in both directions. Reading it as the kind it no longer
// has gives the fallback, not a leftover or converted value.
TYPED_TEST(PrefStoreSemantics, LaterWriteOfTheOtherKindReplacesTheKey) {
  this->store().setString("Score", "high");
  this->store().setInt("Score", 12);
  this->store().setInt("Name", 3);
  this->store().setString("Name", "Ada");
  this->reopen();
  EXPECT_EQ(this->store().getInt("Score", -1), 12);
  EXPECT_EQ(this->store().getString("Score", "gone"), "gone");
  EXPECT_EQ(this->store().getString("Name", "gone"), "Ada");
  EXPECT_EQ(this->store().getInt("Name", -1), -1);
}

TYPED_TEST(PrefStoreSemantics, KeysAreCaseSensitiveAndExact) {
  this->store().setInt("Fe", 1);
  this->store().setInt("FeJacket", 2);
  this->store().setInt("fe", 3);
  this->reopen();
  EXPECT_EQ(this->store().getInt("Fe"), 1);
  EXPECT_EQ(this->store().getInt("FeJacket"), 2);
  EXPECT_EQ(this->store().getInt("fe"), 3);
  EXPECT_FALSE(this->store().hasKey("FE"));
  EXPECT_FALSE(this->store().hasKey("Fe "));
}

TYPED_TEST(PrefStoreSemantics, AnyTextIsKeptAsIsInKeysAndValues) {
  // The NUL text is built with its length of 10, since construction from the bare literal would
  // stop at "nul". The empty string is tried as a key as well as a value.
  const std::string texts[] = {
      "",
      "it's \"quoted\"",
      "a; b; c",
      "x'); DROP TABLE prefs; --",
      "?1 :name @p $v",
      "Grüße, 東京, 🚗",
      std::string("nul\0inside", 10),
      std::string(100000, 'z'),
  };
  // Everything is written before anything is read, so two keys wrongly treated as one would show
  // up as an overwritten value.
  for (const std::string& text : texts) {
    this->store().setString("key:" + text, text);
    this->store().setString(text, "value of " + text);
  }
  this->reopen();
  for (const std::string& text : texts) {
    EXPECT_EQ(this->store().getString("key:" + text, "absent"), text);
    EXPECT_EQ(this->store().getString(text, "absent"), "value of " + text);
  }
  EXPECT_FALSE(this->store().hasKey("nul"));  // the text after a NUL is part of the key
}

TYPED_TEST(PrefStoreSemantics, DefaultConstructedViewsAreEmptyTextNotNothing) {
  // A default string_view has no data pointer at all, unlike a view of "".
  this->store().setString(std::string_view(), std::string_view());
  this->store().setString("title", std::string_view());
  // The "absent" fallback below tells a stored empty text from a missing key.
  this->reopen();
  EXPECT_TRUE(this->store().hasKey(""));
  EXPECT_EQ(this->store().getString("", "absent"), "");
  EXPECT_EQ(this->store().getString("title", "absent"), "");
}

TYPED_TEST(PrefStoreSemantics, EraseAllRemovesEveryKey) {
  this->store().setInt("a", 1);
  this->store().setString("b", "two");
  this->store().eraseAll();
  EXPECT_FALSE(this->store().hasKey("a"));
  // Checked on both sides of the reopening: the erasure must show at once and must also last.
  this->reopen();
  EXPECT_FALSE(this->store().hasKey("a"));
  EXPECT_FALSE(this->store().hasKey("b"));
  this->store().setInt("a", 5);  // the store stays usable afterwards
  this->reopen();
  EXPECT_EQ(this->store().getInt("a"), 5);
}

}  // namespace
}  // namespace bd::prefs
