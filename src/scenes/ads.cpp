#include "scenes/ads.h"

#include "scenes/localisation.h"
#include "scenes/ui_kit.h"

namespace bd::scenes {

game::ReklamCont& addRewardedAd(Scene& scene, GameObject& canvas) {
  auto& rewarded = scene.create("ReklamCont").add<game::ReklamCont>();
  ui::Button& offer = makeButton(scene, canvas, "RewardedAdButton", "Watch an ad: +10",
                                 {{0.0f, 1.0f}, {150.0f, -110.0f}, {260.0f, 60.0f}});
  ui::bindOperation(offer.onPress, rewarded, "UserChoseToWatchAd");
  translateCaption(offer, "WATCH_AD");
  addCoin(scene, offer);
  offer.gameObject().setActive(false);
  rewarded.reklams = &offer;
  return rewarded;
}

game::Inter& addInterstitial(Scene& scene, GameObject& canvas) {
  auto& interstitial = scene.create("Inter").add<game::Inter>();
  translateCaption(
      makeButton(scene, canvas, "InterstitialAdButton", "Ad",
                 {{0.0f, 1.0f}, {150.0f, -185.0f}, {260.0f, 60.0f}}, interstitial, "ShowAd"),
      "AD");
  return interstitial;
}

}  // namespace bd::scenes
