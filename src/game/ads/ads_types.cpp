#include "game/ads/ads_types.h"

#include "engine/core/type_builder.h"
#include "game/ads/inter.h"
#include "game/ads/reklam_cont.h"

namespace bd::game {

void describeAdsTypes(TypeRegistry& types) {
  describe<ReklamCont>(types, "ReklamCont")
      .computed("rewardedAdLoaded", FieldKind::Plain,
                [](ReklamCont& r) { return r.rewardedAd != nullptr && r.rewardedAd->isLoaded(); })
      .field("reklams", &ReklamCont::reklams)
      .field("isReady", &ReklamCont::isReady)
      .operation("UserChoseToWatchAd", &ReklamCont::UserChoseToWatchAd);
  describe<Inter>(types, "Inter").operation("ShowAd", &Inter::ShowAd);
}

}  // namespace bd::game
