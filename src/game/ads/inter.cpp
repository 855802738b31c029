#include "game/ads/inter.h"

#include "engine/core/type_builder.h"
#include "engine/runtime/engine.h"
#include "game/ads/ad_units.h"

namespace bd::game {

void Inter::describe(TypeBuilder<Inter>& type) {
  type.operation("ShowAd", &Inter::ShowAd);
}

void Inter::onStart() {
  ReklamCall();
}

void Inter::onDestroy() {
  myAd.reset();
}

void Inter::ReklamCall() {
  myAd = adnet::network(scene()).createInterstitialAd(interstitialUnit(engine().settings()));
  myAd->load(adnet::AdRequest{});
}

void Inter::ShowAd() {
  // Whether an ad that is not ready shows is the network's concern.
  if (myAd) {
    myAd->show();
  }
}

}  // namespace bd::game
