/*
 * Looks up the rewarded and interstitial ad unit identifiers in the settings, passing the header's
 * constants as fallback values.
 */
#include "game/ads/ad_units.h"

#include "engine/settings/settings.h"

namespace bd::game {

std::string rewardedUnit(const Settings& settings) {
  return settings.getString("ads.rewarded_unit", kStandInRewardedUnit);
}

std::string interstitialUnit(const Settings& settings) {
  return settings.getString("ads.interstitial_unit", kStandInInterstitialUnit);
}

}  // namespace bd::game
