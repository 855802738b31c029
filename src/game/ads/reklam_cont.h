#pragma once

#include <memory>

#include "engine/adnet/ad_network.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/widgets.h"

namespace bd::game {

// Offers one rewarded ad per scene load: the offer button shows once the ad has loaded, and the
// wallet gets the reward when the network says the player earned it.
class ReklamCont : public Component {
  std::unique_ptr<adnet::RewardedAd> rewardedAd;  // the one ad of this scene load

 public:
  static constexpr int kReward = 10;

  Ref<ui::Button> reklams;  // the offer; its press is bound to UserChoseToWatchAd
  bool isReady = false;     // cleared when a reward is paid

  void UserChoseToWatchAd();

  void HandleRewardedAdLoaded();
  void HandleRewardedAdFailedToLoad(const adnet::AdError& error);
  void HandleRewardedAdOpening();
  void HandleRewardedAdFailedToShow(const adnet::AdError& error);
  void HandleUserEarnedReward(const adnet::Reward& reward);
  void HandleRewardedAdClosed();

  static void describe(TypeBuilder<ReklamCont>& type);
  void onStart() override;
  void onDestroy() override;

 private:
  void subscribe(adnet::RewardedAdEvents& events);
  void showOffer(bool shown);
};

}  // namespace bd::game
