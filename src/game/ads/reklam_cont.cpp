/*
 * Runs a rewarded ad from loading to payout. Starting the component creates the ad, subscribes to
 * its events and asks for it to load; the load result then shows or hides the offer object. The
 * player's choice shows the ad if it is loaded, and the reward event pays the wallet.
 */
#include "game/ads/reklam_cont.h"

#include <spdlog/spdlog.h>

#include "engine/core/type_builder.h"
#include "engine/runtime/engine.h"
#include "game/ads/ad_units.h"
#include "game/state/money.h"

namespace bd::game {

void ReklamCont::describe(TypeBuilder<ReklamCont>& type) {
  // The null check covers reads before onStart has created the ad and after onDestroy has dropped
  // it.
  type.computed("rewardedAdLoaded", FieldKind::Plain,
                [](ReklamCont& r) { return r.rewardedAd != nullptr && r.rewardedAd->isLoaded(); })
      .field("reklams", &ReklamCont::reklams)
      .field("isReady", &ReklamCont::isReady)
      .operation("UserChoseToWatchAd", &ReklamCont::UserChoseToWatchAd);
}

void ReklamCont::onStart() {
  adnet::AdNetwork& network = adnet::network(scene());
  network.initialize([] {});
  rewardedAd = network.createRewardedAd(rewardedUnit(engine().settings()));
  // Subscribed before loading starts, so that the result of the load cannot arrive unheard.
  subscribe(rewardedAd->events());
  rewardedAd->load(adnet::AdRequest{});
}

void ReklamCont::onDestroy() {
  // The ad goes with the component, so that no event reaches it afterwards.
  rewardedAd.reset();
}

// The handlers capture this, so the events must not fire once the component is gone.
void ReklamCont::subscribe(adnet::RewardedAdEvents& events) {
  events.loaded.subscribe([this] { HandleRewardedAdLoaded(); });
  events.failedToLoad.subscribe(
      [this](const adnet::AdError& e) { HandleRewardedAdFailedToLoad(e); });
  events.opening.subscribe([this] { HandleRewardedAdOpening(); });
  events.failedToShow.subscribe(
      [this](const adnet::AdError& e) { HandleRewardedAdFailedToShow(e); });
  events.userEarnedReward.subscribe([this](const adnet::Reward& r) { HandleUserEarnedReward(r); });
  events.closed.subscribe([this] { HandleRewardedAdClosed(); });
}

void ReklamCont::UserChoseToWatchAd() {
  if (rewardedAd && rewardedAd->isLoaded()) {
    rewardedAd->show();
  }
}

void ReklamCont::showOffer(bool shown) {
  // The offer object is optional; without one the load events change nothing on screen.
  if (reklams) {
    reklams->gameObject().setActive(shown);
  }
}

void ReklamCont::HandleRewardedAdLoaded() {
  showOffer(true);
}

void ReklamCont::HandleRewardedAdFailedToLoad(const adnet::AdError& /*error*/) {
  showOffer(false);
}

void ReklamCont::HandleRewardedAdOpening() {}

void ReklamCont::HandleRewardedAdFailedToShow(const adnet::AdError& /*error*/) {}

void ReklamCont::HandleUserEarnedReward(const adnet::Reward& /*reward*/) {
  if (Money* wallet = Money::instance.in(engine())) {
    // The sum is the game's own kReward, whatever amount the network reports, and it is saved at
    // once.
    wallet->addMoney(kReward);
    wallet->SaveMoney();
  } else {
    spdlog::warn("a rewarded ad was watched in a scene without a wallet; nothing was paid");
  }
  // Cleared whether or not a wallet was found to pay into.
  isReady = false;
}

void ReklamCont::HandleRewardedAdClosed() {}

}  // namespace bd::game
