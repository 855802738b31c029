#pragma once

#include "engine/core/scene.h"
#include "game/ads/inter.h"
#include "game/ads/reklam_cont.h"

namespace bd::scenes {

// The rewarded ad and its offer button, hidden until an ad has loaded. The button's press is
// bound to ReklamCont.UserChoseToWatchAd; the in-game menu's reward button is `reklams`.
game::ReklamCont& addRewardedAd(Scene& scene, GameObject& canvas);

// The interstitial ad and a button whose click shows it.
game::Inter& addInterstitial(Scene& scene, GameObject& canvas);

}  // namespace bd::scenes
