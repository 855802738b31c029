/*
 * Forwards each handle's calls to the network together with the slot they share, so the network
 * makes the decisions and the handles keep no ad state of their own.
 */
#include "engine/adnet/stand_in_ads.h"

#include <utility>

#include "engine/adnet/stand_in_network.h"

namespace bd::adnet {

StandInRewardedAd::StandInRewardedAd(StandInNetwork& network, std::shared_ptr<Slot> slot)
    : network_(network), slot_(std::move(slot)) {}

StandInRewardedAd::~StandInRewardedAd() {
  // Runs while slot_ still holds the slot, because members are destroyed only after this body.
  network_.release(*slot_);
}

void StandInRewardedAd::load(const AdRequest& /*request*/) {
  network_.load(*slot_);
}

void StandInRewardedAd::show() {
  network_.show(*slot_);
}

StandInInterstitialAd::StandInInterstitialAd(StandInNetwork& network, std::shared_ptr<Slot> slot)
    : network_(network), slot_(std::move(slot)) {}

StandInInterstitialAd::~StandInInterstitialAd() {
  network_.release(*slot_);
}

void StandInInterstitialAd::load(const AdRequest& /*request*/) {
  network_.load(*slot_);
}

void StandInInterstitialAd::show() {
  network_.show(*slot_);
}

}  // namespace bd::adnet
