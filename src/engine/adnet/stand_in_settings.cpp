#include "engine/adnet/stand_in_settings.h"

#include "engine/settings/settings.h"

namespace bd::adnet {

namespace {

// A minute is far longer than any ad network takes to fill or any ad runs.
constexpr double kLongestSeconds = 60.0;

}  // namespace

StandInSettings StandInSettings::from(const Settings& settings) {
  StandInSettings behaviour;
  behaviour.loadDelaySeconds = settings.getNumberBetween("ads.load_delay_s", 0.0, kLongestSeconds,
                                                         behaviour.loadDelaySeconds);
  behaviour.fill = settings.getBool("ads.fill", behaviour.fill);
  behaviour.durationSeconds =
      settings.getNumberBetween("ads.duration_s", 0.0, kLongestSeconds, behaviour.durationSeconds);
  return behaviour;
}

}  // namespace bd::adnet
