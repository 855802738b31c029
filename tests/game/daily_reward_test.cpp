/*
 * Plays the menu with its daily reward on chosen device dates against a local probe site and world
 * clock, and checks which reward buttons unlock and what the store keeps. The usual path is to
 * seed the store, set the web answers, play the menu, open the panel through its button, then read
 * the buttons and the two saved keys. The store outlives each play, so successive plays act as
 * successive visits. Web answers also stay in force until replaced. The tests exist only where
 * BD_HAS_LOCAL_SERVER is defined.
 */
#include <limits>
#include <string>
#include <vector>

#include "daily_reward_fixture.h"
#include "game/state/pref_keys.h"

namespace bd::testing {
namespace {

#if defined(BD_HAS_LOCAL_SERVER)

using game::Money;
namespace keys = game::keys;

class DailyRewardTest : public DailyRewardFixture {
 protected:
  // Returns the raw saved text, so comparisons also check which date was written: a first check
  // saves the world clock's bare "2024-03-05", later ones the device's date with " 00:00:00" after
  // it.
  std::string storedDate() { return store.getString(keys::kPlayDateOld); }
  int streak() { return store.getInt(keys::kPlayGameCount); }
};

struct Visit {
  const char* what;
  const char* today;
  const char* unlocked;  // the reward buttons usable after the panel opened
  int streak;
  const char* storedDate;
};

// The rows form one history and depend on their order, since each visit starts from what the one
// before saved. On the next day the counter picks the button: 1 unlocks button 1 and becomes 2,
// while 2 unlocks button 2 and stays 2. A gap gives button 0 and a counter of 1. Going back to
// 03-09 leaves 03-10 stored, so 03-11 still counts as the next day.
TEST_F(DailyRewardTest, StreakFollowsTheDaysInARow) {
  // The world clock says 2024-03-05 for the first check; later checks use the device's date.
  const Visit visits[] = {
      {"first check ever", "2024-03-05", "0", 1, "2024-03-05"},
      {"same day again", "2024-03-05", "", 1, "2024-03-05"},
      {"next day", "2024-03-06", "1", 2, "2024-03-06 00:00:00"},
      {"day after", "2024-03-07", "2", 2, "2024-03-07 00:00:00"},
      {"and the next", "2024-03-08", "2", 2, "2024-03-08 00:00:00"},
      {"a day skipped", "2024-03-10", "0", 1, "2024-03-10 00:00:00"},
      {"clock back a day", "2024-03-09", "", 1, "2024-03-10 00:00:00"},
      {"next day again", "2024-03-11", "1", 2, "2024-03-11 00:00:00"},
      {"a week away", "2024-03-18", "0", 1, "2024-03-18 00:00:00"},
  };
  for (const Visit& visit : visits) {
    SCOPED_TRACE(visit.what);
    play(visit.today);
    ASSERT_TRUE(click("DailyReward.dailyPanell"));
    EXPECT_TRUE(daily().dailyPanel->activeSelf());
    EXPECT_EQ(unlocked(), visit.unlocked);
    EXPECT_EQ(streak(), visit.streak);
    EXPECT_EQ(storedDate(), visit.storedDate);
  }
}

// The seeded streak of 1 makes button 1 the one due. Its 100 coins are the whole balance because
// the store holds no money beforehand. The first opening saves today's date, so the second finds
// the same day.
TEST_F(DailyRewardTest, OpeningAgainTheSameDayUnlocksNothingMore) {
  store.setString(keys::kPlayDateOld, "2024-03-04 00:00:00");
  store.setInt(keys::kPlayGameCount, 1);
  play("2024-03-05");
  ASSERT_TRUE(click("DailyReward.dailyPanell"));
  ASSERT_TRUE(click("DailyReward.Reward(1)"));
  ASSERT_TRUE(click("DailyReward.closePanel"));
  EXPECT_FALSE(daily().dailyPanel->activeSelf());
  ASSERT_TRUE(click("DailyReward.dailyPanell"));
  EXPECT_EQ(unlocked(), "");
  EXPECT_EQ(Money::instance->currentMoney, 100);
}

struct StoredCase {
  const char* stored;
  int streak;
  const char* today;
  const char* unlocked;
  int streakAfter;
  const char* storedAfter;
};

// Slashed dates are read month first, so 03/04/2024 is March 4, one day before the visit;
// 25/12/2024 can only be day first, and dotted dates are day first too. Elapsed time counts in
// whole days: from 03-04 13:00 to 03-05 00:00 is 11 hours, still the same day, while from 03-03
// 13:00 it is 35 hours, one day. February 28 to March 1 is two days in 2024, a leap year, but one
// in 2023. Counters 0 and 7 stay as they are although the date moves on.
TEST_F(DailyRewardTest, StoredDatesReadBackInTheirCommonForms) {
  const StoredCase cases[] = {
      {"2024-03-04", 1, "2024-03-05", "1", 2, "2024-03-05 00:00:00"},
      {"2024-03-04 00:00:00", 2, "2024-03-05", "2", 2, "2024-03-05 00:00:00"},
      {"2024-03-04T00:00:00", 1, "2024-03-05", "1", 2, "2024-03-05 00:00:00"},
      {"03/04/2024 00:00:00", 1, "2024-03-05", "1", 2, "2024-03-05 00:00:00"},
      {"3/4/2024 12:00:00 AM", 1, "2024-03-05", "1", 2, "2024-03-05 00:00:00"},
      {"25/12/2024 00:00:00", 1, "2024-12-26", "1", 2, "2024-12-26 00:00:00"},
      {"04.03.2024 00:00:00", 1, "2024-03-05", "1", 2, "2024-03-05 00:00:00"},
      {" 2024-03-04 ", 1, "2024-03-05", "1", 2, "2024-03-05 00:00:00"},
      // Less than a whole day since an afternoon: still the same day.
      {"2024-03-04 13:00:00", 1, "2024-03-05", "", 1, "2024-03-04 13:00:00"},
      {"3/4/2024 1:00:00 PM", 1, "2024-03-05", "", 1, "3/4/2024 1:00:00 PM"},
      {"2024-03-03 13:00:00", 1, "2024-03-05", "1", 2, "2024-03-05 00:00:00"},
      // Calendar edges.
      {"2024-02-28", 1, "2024-03-01", "0", 1, "2024-03-01 00:00:00"},
      {"2023-02-28", 1, "2023-03-01", "1", 2, "2023-03-01 00:00:00"},
      {"2024-12-31 00:00:00", 2, "2025-01-01", "2", 2, "2025-01-01 00:00:00"},
      // A streak counter that is neither 1 nor 2 unlocks nothing on the next day.
      {"2024-03-04", 0, "2024-03-05", "", 0, "2024-03-05 00:00:00"},
      {"2024-03-04", 7, "2024-03-05", "", 7, "2024-03-05 00:00:00"},
  };
  for (const StoredCase& c : cases) {
    SCOPED_TRACE(std::string(c.stored) + " on " + c.today);
    store.setString(keys::kPlayDateOld, c.stored);
    // Both keys are overwritten for each row, so no row sees the streak left by the one before.
    store.setInt(keys::kPlayGameCount, c.streak);
    play(c.today);
    ASSERT_TRUE(click("DailyReward.dailyPanell"));
    EXPECT_EQ(unlocked(), c.unlocked);
    EXPECT_EQ(streak(), c.streakAfter);
    EXPECT_EQ(storedDate(), c.storedAfter);
  }
}

// The texts fail in different ways: an impossible day, a month and day that fit in neither order,
// hour 25, 13 PM, blanks only, and a trailing character. The streak is seeded with 2 so that 1
// afterwards proves a restart. The date saved is the device's, with a time, unlike on a first
// check.
TEST_F(DailyRewardTest, AStoredDateThatReadsAsNoneStartsTheStreakAgain) {
  for (const char* stored : {"garbage", "2024-02-30", "13/45/2024 00:00:00", "2024-03-04 25:00:00",
                             "3/4/2024 13:00:00 PM", "   ", "2024-03-04x"}) {
    SCOPED_TRACE(stored);
    store.setString(keys::kPlayDateOld, stored);
    store.setInt(keys::kPlayGameCount, 2);
    play("2024-03-05");
    ASSERT_TRUE(click("DailyReward.dailyPanell"));
    EXPECT_TRUE(daily().dailyPanel->activeSelf());
    EXPECT_EQ(unlocked(), "0");
    EXPECT_EQ(streak(), 1);
    EXPECT_EQ(storedDate(), "2024-03-05 00:00:00");
  }
}

struct WebCase {
  const char* what;
  std::string probe;
  std::string clock;
  bool clockSilent;
  bool online;
  const char* sDate;  // empty: the daily button stays unusable
};

TEST_F(DailyRewardTest, TheDailyButtonWaitsForADateFromTheWorldClock) {
  // The date in this answer is good; the 5000 spaces take it past the 4096-byte cap set below, so
  // only its size can make it fail.
  const std::string huge = "{\"currentDateTime\":\"2024-03-05\"" + std::string(5000, ' ') + "}";
  // The bare date is not valid JSON yet is accepted: what counts is the marker followed by ten
  // characters that read as a date.
  const WebCase cases[] = {
      {"normal answer", "<html/>", kClockAnswer, false, true, "2024-03-05"},
      {"bare date", "<html/>", R"(currentDateTime":"2024-03-05)", false, true, "2024-03-05"},
      {"empty answer", "<html/>", "", false, true, ""},
      {"no marker", "<html/>", R"({"dateTime":"2024-03-05T04:12-05:00"})", false, true, ""},
      {"fewer than ten characters", "<html/>", R"({"currentDateTime":"2024-03)", false, true, ""},
      {"second marker too soon", "<html/>", R"(currentDateTime":"2024currentDateTime":"2024-03-05)",
       false, true, ""},
      {"ten characters that are no date", "<html/>", R"({"currentDateTime":"tomorrow!!"})", false,
       true, ""},
      {"answer over the size cap", "<html/>", huge, false, true, ""},
      {"clock never answers", "<html/>", kClockAnswer, true, true, ""},
      {"probe answers empty", "", kClockAnswer, false, false, ""},
  };
  for (const WebCase& c : cases) {
    SCOPED_TRACE(c.what);
    answers.set(c.probe, c.clock, c.clockSilent);
    // The count runs on across rows, so each compares against its own starting value. A silent
    // clock is held before it counts the request, hence the exception for it below.
    const int clockAsked = answers.clockAsked();
    play("2024-03-05", webSettings("max_answer_bytes = 4096\ntotal_timeout_s = 0.5\n"));
    EXPECT_EQ(daily().noWifi->gameObject().activeSelf(), !c.online);
    EXPECT_EQ(answers.clockAsked() > clockAsked, c.online && !c.clockSilent);
    EXPECT_EQ(daily().sDate, c.sDate);
    EXPECT_EQ(daily().dailyButton->interactable, std::string(c.sDate) != "");
    // Getting a date only makes the daily button usable; rewards stay locked until the panel is
    // opened.
    EXPECT_EQ(unlocked(), "");
    EXPECT_FALSE(daily().dailyPanel->activeSelf());
  }
}

struct FirstCheckCase {
  const char* clock;     // the world clock's date
  const char* unlocked;  // the reward buttons usable after the panel opened
  const char* storedAfter;
};

// Two days ahead, 03-07, is still accepted, and three, 03-08, is refused. A clock behind the
// device is accepted even by a year. A refusal saves neither date nor streak, so the next visit is
// again a first check.
TEST_F(DailyRewardTest, TheFirstCheckTakesNoClockDateFarAheadOfTheDevice) {
  // The device's date is 2024-03-05: the clock's own time zone explains a day or two ahead.
  const FirstCheckCase cases[] = {
      {"2024-03-06", "0", "2024-03-06"},
      {"2024-03-07", "0", "2024-03-07"},
      {"2024-03-08", "", ""},
      {"9999-12-31", "", ""},
      {"2023-03-05", "0", "2023-03-05"},
  };
  for (const FirstCheckCase& c : cases) {
    SCOPED_TRACE(std::string("the clock saying ") + c.clock);
    answers.set("<html/>", std::string(R"({"currentDateTime":")") + c.clock + "T01:00-05:00\"}");
    store.setString(keys::kPlayDateOld, "");
    store.setInt(keys::kPlayGameCount, 0);
    play("2024-03-05");
    ASSERT_TRUE(click("DailyReward.dailyPanell"));
    EXPECT_EQ(unlocked(), c.unlocked);
    EXPECT_EQ(storedDate(), c.storedAfter);
    EXPECT_EQ(streak(), std::string(c.storedAfter).empty() ? 0 : 1);
  }
  // A wrong answer costs the day's first reward, not the ones to come.
  store.setString(keys::kPlayDateOld, "");
  answers.set("<html/>", R"({"currentDateTime":"9999-12-31T01:00-05:00"})");
  play("2024-03-05");
  ASSERT_TRUE(click("DailyReward.dailyPanell"));
  answers.set("<html/>", kClockAnswer);
  // The device has moved on to 03-06 while the clock says 03-05. Saving 03-05 shows that this
  // visit still counts as the first check and takes the clock's date.
  play("2024-03-06");
  ASSERT_TRUE(click("DailyReward.dailyPanell"));
  EXPECT_EQ(unlocked(), "0");
  EXPECT_EQ(storedDate(), "2024-03-05");
}

struct AheadCase {
  const char* stored;
  const char* today;
  const char* clock;     // the world clock's date
  const char* unlocked;  // the reward buttons usable after the panel opened
  int streakAfter;
  const char* storedAfter;
};

// A date stored from a wrong clock answer would otherwise read as "the clock went back" on every
// day to come. Only a date ahead of both clocks by more than time zones explain starts afresh.
TEST_F(DailyRewardTest, AStoredDateAheadOfEveryClockIsTakenAsNoCheckYet) {
  // The streak starts at 2 in each row, so 1 means a fresh start and 2 an untouched record. A
  // fresh start saves the clock's date, as the row with the device on 03-05 and the clock on 03-06
  // shows. In the last row 03-08 is four days ahead of the device but only two ahead of the clock,
  // so it is kept.
  const AheadCase cases[] = {
      {"9999-12-31", "2024-03-05", "2024-03-05", "0", 1, "2024-03-05"},
      {"12/31/9999 00:00:00", "2024-03-05", "2024-03-06", "0", 1, "2024-03-06"},
      {"2024-03-08 00:00:00", "2024-03-05", "2024-03-05", "0", 1, "2024-03-05"},
      // Within two days of the device: the clock went back, nothing unlocks or changes.
      {"2024-03-07 00:00:00", "2024-03-05", "2024-03-05", "", 2, "2024-03-07 00:00:00"},
      // Far ahead of the device, not of the world clock: the device's clock was set back.
      {"2024-03-08 00:00:00", "2024-03-04", "2024-03-06", "", 2, "2024-03-08 00:00:00"},
  };
  for (const AheadCase& c : cases) {
    SCOPED_TRACE(std::string(c.stored) + " on " + c.today + ", the clock saying " + c.clock);
    answers.set("<html/>", std::string(R"({"currentDateTime":")") + c.clock + "T01:00-05:00\"}");
    store.setString(keys::kPlayDateOld, c.stored);
    store.setInt(keys::kPlayGameCount, 2);
    play(c.today);
    ASSERT_TRUE(click("DailyReward.dailyPanell"));
    EXPECT_EQ(unlocked(), c.unlocked);
    EXPECT_EQ(streak(), c.streakAfter);
    EXPECT_EQ(storedDate(), c.storedAfter);
  }
}

TEST_F(DailyRewardTest, ARefusedProbeShowsTheOfflineSign) {
  ClosedPort closed;
  ASSERT_TRUE(closed.ready());
  play("2024-03-05", "[daily_reward]\nprobe_url = \"" + closed.url("/") + "\"\nclock_url = \"" +
                         server.url(kClockPath) + "\"\n");
  EXPECT_TRUE(daily().noWifi->gameObject().activeSelf());
  // The clock's address still works here, so zero requests shows that a failed probe alone keeps
  // the clock from being asked.
  EXPECT_EQ(answers.clockAsked(), 0);
  EXPECT_EQ(usable("DailyReward.dailyPanell"), nullptr);
}

TEST_F(DailyRewardTest, ARewardIsPaidOnceAndSaved) {
  store.setInt(keys::kPrefMoney, 20);
  play("2024-03-05");
  ASSERT_TRUE(click("DailyReward.dailyPanell"));
  ASSERT_TRUE(click("DailyReward.Reward(0)"));
  EXPECT_EQ(Money::instance->currentMoney, 70);
  EXPECT_EQ(store.getInt(keys::kPrefMoney), 70);
  EXPECT_EQ(usable("DailyReward.Reward(0)"), nullptr) << "a reward button pays once";
  EXPECT_EQ(unlocked(), "");
}

TEST_F(DailyRewardTest, ARewardOutOfRangePaysNothing) {
  play("2024-03-05");
  daily().rewardCoin.pop_back();  // a scene that set two amounts for three buttons
  // With two amounts left, 2 still has a button but no amount, and 3 is past both lists. Calling
  // Reward directly reaches values that no button passes.
  for (int count : {-1, 2, 3, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
    daily().Reward(count);
  }
  EXPECT_EQ(Money::instance->currentMoney, 0);
  EXPECT_FALSE(store.hasKey(keys::kPrefMoney));
}

TEST_F(DailyRewardTest, AddressesComeFromSettingsUnlessTheSceneSetsThem) {
  play("2024-03-05");
  EXPECT_EQ(daily().url, server.url("/probe"));
  EXPECT_EQ(daily().urlDate, server.url(kClockPath));
  ClosedPort closed;
  ASSERT_TRUE(closed.ready());
  // The preset runs before the component loads, so its addresses are in place when the settings
  // are applied. The settings now name a closed port and the device says 03-06, so the date 03-05
  // can only have come through the preset addresses.
  preset = [this](game::DailyReward& reward) {
    reward.url = server.url("/probe");
    reward.urlDate = server.url(kClockPath);
  };
  play("2024-03-06", "[daily_reward]\nprobe_url = \"" + closed.url("/") + "\"\nclock_url = \"" +
                         closed.url("/") + "\"\n");
  EXPECT_EQ(daily().url, server.url("/probe"));
  EXPECT_EQ(daily().sDate, "2024-03-05");
}

#endif

}  // namespace
}  // namespace bd::testing
