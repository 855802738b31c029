#include "engine/adnet/stand_in_network.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/adnet/ad_overlay.h"
#include "engine/adnet/adnet_types.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/runtime/engine.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_types.h"

namespace bd::adnet {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The stand-in network in an engine playing an empty scene, with the [ads] settings a test gives.
class StandInTest : public ::testing::Test {
 protected:
  StandInTest() {
    ui::describeUiTypes(types);
    describeAdnetTypes(types);
  }
  void start(const std::string& adsSettings = "load_delay_s = 1.0\nduration_s = 5.0\n") {
    SceneList list;
    list.add("Empty", [](Scene&) {});
    list.add("Other", [](Scene&) {});
    engine = std::make_unique<Engine>(store, types, std::move(list), EngineOptions{},
                                      Settings::fromText("[ads]\n" + adsSettings));
    engine->start();
  }
  StandInNetwork& network() { return engine->system<StandInNetwork>(); }
  void frames(int count) {
    for (int i = 0; i < count; ++i) {
      engine->runFrame(kFrame);
    }
  }
  // Rounds to the nearest whole frame, so split waits add up: 0.95 s gives 57 frames and 0.05 s
  // gives 3, together the 60 frames of one second.
  void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }
  std::vector<AdOverlay*> overlays() { return engine->scene().findAll<AdOverlay>(); }
  // Each event of `ad` noted by name in `events`.
  void record(RewardedAd& ad) {
    RewardedAdEvents& e = ad.events();
    e.loaded.subscribe([this] { events.push_back("loaded"); });
    e.failedToLoad.subscribe([this](const AdError&) { events.push_back("failedToLoad"); });
    e.opening.subscribe([this] { events.push_back("opening"); });
    e.failedToShow.subscribe([this](const AdError&) { events.push_back("failedToShow"); });
    e.userEarnedReward.subscribe([this](const Reward&) { events.push_back("reward"); });
    e.closed.subscribe([this] { events.push_back("closed"); });
  }
  // Relies on the one-second load delay in start()'s default settings, which the 60 frames here
  // just cover. "loaded" is already recorded on return, so it heads the lists that callers
  // compare.
  std::unique_ptr<RewardedAd> loadedRewardedAd() {
    auto ad = network().createRewardedAd("unit-r");
    record(*ad);
    ad->load(AdRequest{});
    seconds(1.0);
    return ad;
  }
  // Finds the button by the handler bound to its click, not by its place on screen. A failed
  // ASSERT leaves only this helper; the calling test runs on.
  void clickClose() {
    ui::Button* close =
        ui::UiSystem::findBound(engine->scene(), ui::EventKind::Click, "AdOverlay.Close");
    ASSERT_NE(close, nullptr);
    engine->ui().click(*close);
  }

  std::vector<std::string> events;
  prefs::MemoryPrefStore store;
  TypeRegistry types;
  // Declared last, so it is destroyed before the store and the type registry passed to it. The ads
  // are locals of the tests and go earlier still.
  std::unique_ptr<Engine> engine;
};

using Events = std::vector<std::string>;

TEST_F(StandInTest, LoadFillsAfterTheDelayInUnscaledTime) {
  start();
  engine->clock().timeScale = 0.0f;
  auto ad = network().createRewardedAd("unit-r");
  record(*ad);
  ad->load(AdRequest{});
  EXPECT_TRUE(network().busy());
  seconds(0.95);
  EXPECT_FALSE(ad->isLoaded());
  EXPECT_TRUE(events.empty());
  seconds(0.05);
  EXPECT_TRUE(ad->isLoaded());
  EXPECT_FALSE(network().busy());
  frames(10);
  EXPECT_EQ(events, Events{"loaded"});
}

TEST_F(StandInTest, WithoutFillTheLoadFails) {
  start("fill = false\nload_delay_s = 0.5\n");
  auto ad = network().createRewardedAd("unit-r");
  record(*ad);
  ad->load(AdRequest{});
  seconds(0.5);
  EXPECT_FALSE(ad->isLoaded());
  EXPECT_EQ(events, Events{"failedToLoad"});
  // Showing an ad that never loaded is answered with an event by the next frame, not with an
  // overlay.
  ad->show();
  frames(1);
  EXPECT_TRUE(overlays().empty());
  EXPECT_EQ(events, (Events{"failedToLoad", "failedToShow"}));
}

TEST_F(StandInTest, AnAdWatchedToTheEndEarnsItsRewardOnceThenCloses) {
  start();
  auto ad = loadedRewardedAd();
  ad->show();
  EXPECT_EQ(events, Events{"loaded"});  // nothing is raised inside the call
  ASSERT_EQ(overlays().size(), 1u);
  AdOverlay& overlay = *overlays().front();
  EXPECT_GE(overlay.gameObject().get<ui::Canvas>()->sortOrder, AdOverlay::kSortOrder);
  EXPECT_FALSE(ad->isLoaded());
  seconds(4.9);
  EXPECT_EQ(events, (Events{"loaded", "opening"}));
  // With 294 of the 300 frames run, 0.1 s is left and the text still says 1, not 0.
  EXPECT_EQ(overlay.countdownText->text, "Reward in 1");
  seconds(0.1);
  EXPECT_EQ(events, (Events{"loaded", "opening", "reward"}));
  // Waiting past the end neither pays a second time nor closes the ad; closing is left to the
  // button.
  seconds(3.0);
  EXPECT_EQ(events.size(), 3u);
  clickClose();
  frames(1);
  EXPECT_EQ(events, (Events{"loaded", "opening", "reward", "closed"}));
  EXPECT_TRUE(overlays().empty());
  ad->show();
  frames(1);
  EXPECT_EQ(events.back(), "failedToShow");
  EXPECT_TRUE(overlays().empty());
}

TEST_F(StandInTest, OverlayTakesTheTapsMeantForTheGameBeneath) {
  start();
  GameObject& canvas = engine->scene().create("GameCanvas");
  canvas.add<ui::Canvas>().sortOrder = 100;
  auto& gameButton = engine->scene().create("GameButton", &canvas).add<ui::Button>();
  gameButton.layout.fillScreen = true;
  const Vec2 centre{640.0f, 360.0f};
  ASSERT_EQ(ui::UiSystem::buttonAt(engine->scene(), centre, 1280, 720), &gameButton);
  auto ad = loadedRewardedAd();
  ad->show();
  ui::Button* hit = ui::UiSystem::buttonAt(engine->scene(), centre, 1280, 720);
  ASSERT_NE(hit, nullptr);
  EXPECT_NE(hit, &gameButton);
  // The button now hit has no click bindings, so a tap there is swallowed; only the corner checked
  // below leads to the close button.
  EXPECT_EQ(hit->onClick.bindings().size(), 0u);
  AdOverlay& overlay = *overlays().front();
  const Vec2 corner = overlay.closeButton->layout.screenRect(1280, 720).centre();
  EXPECT_EQ(ui::UiSystem::buttonAt(engine->scene(), corner, 1280, 720), overlay.closeButton.get());
}

TEST_F(StandInTest, ClosingEarlyEarnsNothing) {
  start();
  auto ad = loadedRewardedAd();
  ad->show();
  seconds(4.5);
  clickClose();
  // The overlay is still in the scene here, only inactive; a later frame removes it.
  EXPECT_FALSE(overlays().front()->gameObject().activeSelf());  // gone from the screen at once
  // 4.5 s and 2 s together pass the 5 s at which the reward falls due, so a late payment would be
  // seen.
  seconds(2.0);
  EXPECT_EQ(events, (Events{"loaded", "opening", "closed"}));
}

TEST_F(StandInTest, InterstitialShowsTheOverlayWithoutReward) {
  start();
  auto ad = network().createInterstitialAd("unit-i");
  ad->show();  // not loaded yet: nothing shows
  frames(1);
  EXPECT_TRUE(overlays().empty());
  ad->load(AdRequest{});
  seconds(1.0);
  ASSERT_TRUE(ad->isLoaded());
  ad->show();
  ASSERT_EQ(overlays().size(), 1u);
  EXPECT_FALSE(overlays().front()->rewarded);
  seconds(5.0);
  EXPECT_TRUE(overlays().front()->finished());
  clickClose();
  frames(1);
  EXPECT_TRUE(overlays().empty());
}

TEST_F(StandInTest, OnlyOneAdIsOnScreenAtATime) {
  start();
  auto first = loadedRewardedAd();
  auto second = network().createRewardedAd("unit-r2");
  second->load(AdRequest{});
  seconds(1.0);
  first->show();
  second->show();
  frames(1);
  EXPECT_EQ(overlays().size(), 1u);
  EXPECT_TRUE(second->isLoaded());
}

TEST_F(StandInTest, DroppedAdTakesItsOverlayAndRaisesNothingMore) {
  start();
  auto ad = loadedRewardedAd();
  ad->show();
  // Dropped before a frame has run, so not even "opening" has been raised; the 6 s that follow
  // outlast the 5 s ad.
  ad.reset();
  seconds(6.0);
  EXPECT_TRUE(overlays().empty());
  EXPECT_EQ(events, Events{"loaded"});
}

TEST_F(StandInTest, AdShowingWhenItsSceneGoesCountsAsClosed) {
  start();
  auto ad = loadedRewardedAd();
  ad->show();
  frames(1);
  // The overlay goes with its scene, so "closed" comes without a click, and no reward follows
  // though 6 s outlast the ad.
  engine->requestLoad("Other");
  seconds(6.0);
  EXPECT_EQ(events, (Events{"loaded", "opening", "closed"}));
}

TEST_F(StandInTest, HandlerMayDropItsAdWhileTheEventRuns) {
  start();
  auto ad = network().createRewardedAd("unit-r");
  // Subscribed ahead of record(): this handler destroys the ad, and with it the owner of the event
  // being raised, yet the recording handler must still get its "loaded".
  ad->events().loaded.subscribe([&ad] { ad.reset(); });
  record(*ad);
  ad->load(AdRequest{});
  seconds(1.0);
  EXPECT_EQ(ad, nullptr);
  EXPECT_EQ(events, Events{"loaded"});
  frames(5);
}

TEST_F(StandInTest, StartUpCompletesInALaterFrame) {
  start();
  int completed = 0;
  network().initialize([&completed] { ++completed; });
  EXPECT_EQ(completed, 0);
  EXPECT_TRUE(network().busy());
  frames(3);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(network().busy());
}

TEST_F(StandInTest, AnAdWithoutUnitIsNotFilled) {
  start();
  auto ad = network().createRewardedAd("");
  record(*ad);
  ad->load(AdRequest{});
  seconds(1.0);
  EXPECT_EQ(events, Events{"failedToLoad"});
}

struct SettingsCase {
  const char* text;
  double loadDelay;
  bool fill;
  double duration;
};

TEST(StandInSettingsTest, ValuesOutOfRangeKeepTheirDefaults) {
  // A delay of 0 or 60 s is accepted, while -1, inf and 1e308 fall back to 1. A duration of 60 s
  // is accepted, while 61 and nan fall back to 5. fill takes a boolean only: "no" and 0 leave it
  // true, though whole numbers will do for the two times.
  const SettingsCase cases[] = {
      {"", 1.0, true, 5.0},
      {"[ads]\nload_delay_s = 0\nfill = false\nduration_s = 0.25\n", 0.0, false, 0.25},
      {"[ads]\nload_delay_s = 3\nduration_s = 2\n", 3.0, true, 2.0},
      {"[ads]\nload_delay_s = -1.0\nduration_s = nan\n", 1.0, true, 5.0},
      {"[ads]\nload_delay_s = inf\nfill = \"no\"\nduration_s = \"long\"\n", 1.0, true, 5.0},
      {"[ads]\nload_delay_s = 1e308\nfill = 0\nduration_s = 61\n", 1.0, true, 5.0},
      {"[ads]\nload_delay_s = 60\nfill = false\nduration_s = 60\n", 60.0, false, 60.0},
  };
  for (const SettingsCase& c : cases) {
    const StandInSettings s = StandInSettings::from(Settings::fromText(c.text));
    EXPECT_DOUBLE_EQ(s.loadDelaySeconds, c.loadDelay) << c.text;
    EXPECT_EQ(s.fill, c.fill) << c.text;
    EXPECT_DOUBLE_EQ(s.durationSeconds, c.duration) << c.text;
  }
}

}  // namespace
}  // namespace bd::adnet
