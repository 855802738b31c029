/*
 * Builds the network's behaviour from the settings, checking the two durations so that the
 * network's clock sums stay finite and never point backwards.
 */
#include "engine/adnet/stand_in_settings.h"

#include <spdlog/spdlog.h>

#include <cmath>
#include <string_view>

#include "engine/settings/settings.h"

namespace bd::adnet {

namespace {

double seconds(const Settings& settings, std::string_view key, double fallback) {
  const double value = settings.getNumber(key, fallback);
  // Zero is accepted and means no wait, while -1, infinity and NaN give the fallback.
  if (!std::isfinite(value) || value < 0.0) {
    spdlog::warn("setting {} = {} is not a number of seconds >= 0; {} is used", key, value,
                 fallback);
    return fallback;
  }
  return value;
}

}  // namespace

StandInSettings StandInSettings::from(const Settings& settings) {
  // The member initialisers supply the fallbacks, so the defaults are written down only once.
  StandInSettings behaviour;
  behaviour.loadDelaySeconds = seconds(settings, "ads.load_delay_s", behaviour.loadDelaySeconds);
  behaviour.fill = settings.getBool("ads.fill", behaviour.fill);
  behaviour.durationSeconds = seconds(settings, "ads.duration_s", behaviour.durationSeconds);
  return behaviour;
}

}  // namespace bd::adnet
