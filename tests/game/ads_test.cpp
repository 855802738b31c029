#include <string>

#include "engine/adnet/ad_overlay.h"
#include "engine/ui/ui_system.h"
#include "game/ads/inter.h"
#include "game/ads/reklam_cont.h"
#include "game/state/money.h"
#include "game_fixture.h"
#include "scenes/ads.h"
#include "scenes/ui_kit.h"
#include "scenes/wallet.h"

namespace bd::testing {
namespace {

using game::Inter;
using game::ReklamCont;

// A city-like scene with a wallet, the rewarded ad and the interstitial as the city wires them,
// over the stand-in network with a 1 s load and a 5 s ad unless the test's settings say more.
class AdsTest : public GameFixture {
 protected:
  void playAds(const std::string& adsSettings = "") {
    SceneList list;
    list.add("City", [this](Scene& s) {
      GameObject& canvas = scenes::makeCanvas(s, "Canvas");
      scenes::makeWallet(s, canvas);
      rewarded = &scenes::addRewardedAd(s, canvas);
      interstitial = &scenes::addInterstitial(s, canvas);
    });
    engine = std::make_unique<Engine>(
        store, types, std::move(list), EngineOptions{},
        Settings::fromText("[ads]\nload_delay_s = 1.0\nduration_s = 5.0\n" + adsSettings));
    engine->start();
  }
  void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }
  // The ads load from the first frame on, so their second is up one frame after one second.
  void untilLoaded() { frames(61); }
  bool offerShown() { return rewarded->reklams->gameObject().activeSelf(); }
  size_t overlaysOnScreen() {
    size_t shown = 0;
    for (auto* overlay : scene().findAll<adnet::AdOverlay>()) {
      shown += overlay->gameObject().activeInHierarchy() ? 1 : 0;
    }
    return shown;
  }
  // The player's finger on the offer, as the scene binds it.
  void pressOffer() {
    ui::Button* offer =
        ui::UiSystem::findBound(scene(), ui::EventKind::Press, "ReklamCont.UserChoseToWatchAd");
    ASSERT_NE(offer, nullptr);
    engine->ui().press(*offer);
  }
  void closeAd() {
    ui::Button* close = ui::UiSystem::findBound(scene(), ui::EventKind::Click, "AdOverlay.Close");
    ASSERT_NE(close, nullptr);
    engine->ui().click(*close);
  }
  int balance() { return game::Money::instance->currentMoney; }

  ReklamCont* rewarded = nullptr;
  Inter* interstitial = nullptr;
};

TEST_F(AdsTest, OfferShowsOnceTheAdHasLoaded) {
  playAds();
  frames(60);
  EXPECT_FALSE(offerShown());
  frames(1);
  EXPECT_TRUE(offerShown());
}

TEST_F(AdsTest, WatchingToTheEndPaysTenAndSavesAtOnce) {
  store.setInt("prefMoney", 40);
  playAds();
  rewarded->isReady = true;
  untilLoaded();
  pressOffer();
  EXPECT_EQ(overlaysOnScreen(), 1u);
  seconds(4.9);
  EXPECT_EQ(balance(), 40);
  seconds(0.1);
  EXPECT_EQ(balance(), 50);
  EXPECT_EQ(store.getInt("prefMoney"), 50);
  EXPECT_FALSE(rewarded->isReady);
  closeAd();
  seconds(1.0);
  EXPECT_EQ(balance(), 50);
  EXPECT_EQ(overlaysOnScreen(), 0u);
}

TEST_F(AdsTest, ClosingEarlyPaysNothing) {
  playAds();
  untilLoaded();
  pressOffer();
  seconds(4.0);
  closeAd();
  seconds(3.0);
  EXPECT_EQ(balance(), 0);
  EXPECT_FALSE(store.hasKey("prefMoney"));
}

// One ad per scene load: once it has been shown, the offer (still on screen) does nothing.
TEST_F(AdsTest, NoSecondAdIsRequestedAfterTheFirstIsShown) {
  playAds();
  untilLoaded();
  pressOffer();
  seconds(5.0);
  closeAd();
  frames(1);
  EXPECT_FALSE(engine->busy());
  pressOffer();
  seconds(6.0);
  EXPECT_EQ(overlaysOnScreen(), 0u);
  EXPECT_EQ(balance(), 10);
}

TEST_F(AdsTest, PressWhileTheAdIsLoadingDoesNothing) {
  playAds();
  seconds(0.5);
  rewarded->UserChoseToWatchAd();
  frames(1);
  EXPECT_EQ(overlaysOnScreen(), 0u);
  untilLoaded();
  EXPECT_TRUE(offerShown());
}

TEST_F(AdsTest, FailedLoadHidesTheOfferAndLaterPressesDoNothing) {
  playAds("fill = false\n");
  rewarded->reklams->gameObject().setActive(true);  // as the in-game menu brings it back
  untilLoaded();
  EXPECT_FALSE(offerShown());
  rewarded->reklams->gameObject().setActive(true);
  pressOffer();
  seconds(6.0);
  EXPECT_EQ(overlaysOnScreen(), 0u);
  EXPECT_EQ(balance(), 0);
  EXPECT_FALSE(engine->busy());
}

TEST_F(AdsTest, InterstitialShowsWhenLoadedAndClosesWithoutPay) {
  playAds();
  frames(1);
  interstitial->ShowAd();
  frames(1);
  EXPECT_EQ(overlaysOnScreen(), 0u);
  untilLoaded();
  ui::Button* button = ui::UiSystem::findBound(scene(), ui::EventKind::Click, "Inter.ShowAd");
  ASSERT_NE(button, nullptr);
  engine->ui().click(*button);
  EXPECT_EQ(overlaysOnScreen(), 1u);
  seconds(5.0);
  closeAd();
  frames(1);
  EXPECT_EQ(overlaysOnScreen(), 0u);
  EXPECT_EQ(balance(), 0);
}

TEST_F(AdsTest, RewardWithoutAWalletIsNotACrash) {
  playAds();
  untilLoaded();
  scene().destroyNow(game::Money::instance->gameObject());
  pressOffer();
  seconds(5.0);
  EXPECT_FALSE(store.hasKey("prefMoney"));
}

}  // namespace
}  // namespace bd::testing
