#pragma once

#include <memory>

#include "engine/adnet/ad_network.h"
#include "engine/core/component.h"

namespace bd::game {

// Loads one interstitial ad per scene load and shows it when asked.
class Inter : public Component {
 public:
  void ShowAd();

  static void describe(TypeBuilder<Inter>& type);
  void onStart() override;
  void onDestroy() override;

 private:
  void ReklamCall();

  std::unique_ptr<adnet::InterstitialAd> myAd;
};

}  // namespace bd::game
