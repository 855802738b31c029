#pragma once

#include <string>
#include <string_view>

namespace bd {
class Settings;
}

namespace bd::game {

// The ad unit identifiers the ad network issued for the game; the shipped ones belong to the
// stand-in network.
inline constexpr std::string_view kStandInRewardedUnit = "blockdrive-rewarded-standin";
inline constexpr std::string_view kStandInInterstitialUnit = "blockdrive-interstitial-standin";

std::string rewardedUnit(const Settings& settings);
std::string interstitialUnit(const Settings& settings);

}  // namespace bd::game
