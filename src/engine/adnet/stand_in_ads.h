/*
 * Gives callers a rewarded and an interstitial ad that are thin views of a slot. Queries read the
 * slot directly, while loading and showing go through the network, which changes the slot's state
 * over later frames.
 */
#pragma once

#include <memory>

#include "engine/adnet/ad_network.h"
#include "engine/adnet/stand_in_slot.h"

namespace bd::adnet {

class StandInNetwork;

// The handles the stand-in network gives out. A handle must not outlive the engine.
class StandInRewardedAd : public RewardedAd {
 public:
  StandInRewardedAd(StandInNetwork& network, std::shared_ptr<Slot> slot);
  ~StandInRewardedAd() override;
  // A copy would share the slot, and the first of the two destroyed would release it for both.
  StandInRewardedAd(const StandInRewardedAd&) = delete;
  StandInRewardedAd& operator=(const StandInRewardedAd&) = delete;

  RewardedAdEvents& events() override { return slot_->events; }
  void load(const AdRequest& request) override;
  bool isLoaded() const override { return slot_->state == SlotState::Loaded; }
  void show() override;

 private:
  StandInNetwork& network_;
  std::shared_ptr<Slot> slot_;
};

class StandInInterstitialAd : public InterstitialAd {
 public:
  StandInInterstitialAd(StandInNetwork& network, std::shared_ptr<Slot> slot);
  ~StandInInterstitialAd() override;
  StandInInterstitialAd(const StandInInterstitialAd&) = delete;
  StandInInterstitialAd& operator=(const StandInInterstitialAd&) = delete;

  // Interstitials expose no events here, so a caller learns that a load has filled by asking
  // isLoaded().
  void load(const AdRequest& request) override;
  bool isLoaded() const override { return slot_->state == SlotState::Loaded; }
  void show() override;

 private:
  StandInNetwork& network_;
  std::shared_ptr<Slot> slot_;
};

}  // namespace bd::adnet
