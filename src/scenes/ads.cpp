/*
 * Builds the two ad components, each on its own object, and puts their buttons on the caller's
 * canvas.
 */
#include "scenes/ads.h"

#include "scenes/localisation.h"
#include "scenes/ui_kit.h"

namespace bd::scenes {

game::ReklamCont& addRewardedAd(Scene& scene, GameObject& canvas) {
  auto& rewarded = scene.create("ReklamCont").add<game::ReklamCont>();
  ui::Button& offer = makeButton(scene, canvas, "RewardedAdButton", "Watch ad: +10",
                                 {kTopLeft, {170.0f, -150.0f}, {320.0f, kTouchSide}});
  // The operation is found by its name in a string, so the compiler does not notice if the method
  // is renamed.
  ui::bindOperation(offer.onPress, rewarded, "UserChoseToWatchAd");
  translateCaption(offer, "WATCH_AD");
  addCoin(scene, offer);
  offer.gameObject().setActive(false);
  rewarded.reklams = &offer;
  return rewarded;
}

game::Inter& addInterstitial(Scene& scene, GameObject& canvas) {
  auto& interstitial = scene.create("Inter").add<game::Inter>();
  // Same column and size as the offer button, 95 units lower: -245 against -150.
  translateCaption(
      makeButton(scene, canvas, "InterstitialAdButton", "Ad",
                 {kTopLeft, {170.0f, -245.0f}, {320.0f, kTouchSide}}, interstitial, "ShowAd"),
      "AD");
  return interstitial;
}

}  // namespace bd::scenes
