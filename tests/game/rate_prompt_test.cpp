/*
 * Plays a scene with a wallet, a hidden rating prompt and a manager that counts presses of play,
 * then checks when the prompt appears and what its two answers do. A press goes through the
 * manager, which shows the prompt when the count is due; the answer goes through the box, which
 * hides it and, for a rating, pays the wallet and opens the store link. The link comes from the
 * settings text given to playPrompt, so a test can swap in another one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/net/link_opener.h"
#include "game/front_end/rate_box.h"
#include "game/front_end/rate_manager.h"
#include "game/state/money.h"
#include "lang_fixture.h"

namespace bd::testing {
namespace {

using game::RateBox;
using game::RateManager;

constexpr const char* kStoreSettings =
    "[rate]\nstore_link = \"https://store.example/app?id=blockdrive\"\n";

class RatePromptTest : public LangFixture {
 protected:
  // A wallet, a hidden prompt and a manager that shows it every `every` presses.
  void playPrompt(int every, bool off = false, const std::string& settings = kStoreSettings) {
    play(
        [this, every, off](Scene& s) {
          s.create("Wallet").add<game::Money>();
          GameObject& panel = s.create("RatePanel");
          box = &panel.add<RateBox>();
          // The prompt has to start hidden: shown() reads this flag, and a visible panel would
          // count as shown on the first press.
          panel.setActive(false);
          manager = &s.create("RateManager").add<RateManager>();
          manager->contToRate = every;
          manager->rateOff = off;
          manager->setRateBox(box);
        },
        settings);
  }
  bool shown() const { return box->gameObject().activeSelf(); }

  // The presses, from 1, after which the prompt showed; it is answered each time.
  std::vector<int> showingPresses(int presses) {
    std::vector<int> showing;
    for (int press = 1; press <= presses; ++press) {
      manager->ClickPlay();
      if (shown()) {
        showing.push_back(press);
        // Hiding the prompt before the next press makes each later shown() speak for that press
        // alone.
        box->noThanks();
      }
    }
    return showing;
  }

  RateBox* box = nullptr;
  RateManager* manager = nullptr;
};

TEST_F(RatePromptTest, ShowsOnEveryThirdPress) {
  playPrompt(3);
  // Ten presses with a count of three show the prompt at 3, 6 and 9; the tenth is counted but
  // shows nothing.
  EXPECT_EQ(showingPresses(10), (std::vector<int>{3, 6, 9}));
  EXPECT_EQ(manager->playCount, 10);
}

TEST_F(RatePromptTest, EveryPressWhenCountingByOne) {
  playPrompt(1);
  EXPECT_EQ(showingPresses(3), (std::vector<int>{1, 2, 3}));
}

TEST_F(RatePromptTest, RateOffCountsButNeverShows) {
  playPrompt(3, true);
  EXPECT_TRUE(showingPresses(9).empty());
  EXPECT_EQ(manager->playCount, 9);
}

TEST_F(RatePromptTest, NoPositiveCountMeansNoPrompt) {
  for (int every : {0, -3}) {
    playPrompt(every);
    EXPECT_TRUE(showingPresses(6).empty()) << every;
    EXPECT_EQ(manager->playCount, 6) << every;
    // The next round builds another engine. Until playPrompt sets them again, box and manager must
    // not be used.
    engine.reset();
  }
}

TEST_F(RatePromptTest, CountStopsAtItsLimitInsteadOfOverflowing) {
  playPrompt(2);
  // One more press from the largest int would be signed overflow, which is undefined in C++, so
  // the count has to stay where it is.
  manager->playCount = std::numeric_limits<int>::max();
  manager->ClickPlay();
  EXPECT_EQ(manager->playCount, std::numeric_limits<int>::max());
}

TEST_F(RatePromptTest, RateNowOpensTheStorePagePaysAndHidesEachTime) {
  playPrompt(1);
  net::Links& links = engine->system<net::Links>();
  for (int answer = 1; answer <= 2; ++answer) {
    manager->ClickPlay();
    ASSERT_TRUE(shown());
    box->rateNow();
    EXPECT_FALSE(shown());
    // Each rating adds 150, so the wallet and the store hold 150 after the first answer and 300
    // after the second.
    EXPECT_EQ(game::Money::instance->currentMoney, 150 * answer);
    EXPECT_EQ(store.getInt("prefMoney"), 150 * answer);
    EXPECT_EQ(links.lastLink(), "https://store.example/app?id=blockdrive");
    EXPECT_EQ(links.linksOpened(), answer);
  }
}

TEST_F(RatePromptTest, RateNowGoesThroughTheOpenerTheAppSets) {
  playPrompt(1);
  std::vector<std::string> opened;
  // The callback captures a local vector by reference, so it may only be called while this test is
  // running.
  engine->system<net::Links>().setOpener([&opened](std::string_view url) {
    opened.emplace_back(url);
    return true;
  });
  box->rateNow();
  EXPECT_EQ(opened, (std::vector<std::string>{"https://store.example/app?id=blockdrive"}));
}

TEST_F(RatePromptTest, StoreLinkThatIsNoWebLinkIsNotOpenedButThePlayerIsPaid) {
  playPrompt(1, false, "[rate]\nstore_link = \"file:///etc/passwd\"\n");
  manager->ClickPlay();
  box->rateNow();
  // The file scheme is turned down, yet the prompt still closes and the 150 is still paid: the
  // reward does not depend on the link opening.
  EXPECT_EQ(engine->system<net::Links>().linksOpened(), 0);
  EXPECT_FALSE(shown());
  EXPECT_EQ(store.getInt("prefMoney"), 150);
}

TEST_F(RatePromptTest, NoThanksOnlyHides) {
  playPrompt(1);
  manager->ClickPlay();
  box->noThanks();
  EXPECT_FALSE(shown());
  EXPECT_EQ(game::Money::instance->currentMoney, 0);
  EXPECT_EQ(engine->system<net::Links>().linksOpened(), 0);
}

}  // namespace
}  // namespace bd::testing
