#pragma once

namespace bd {
class Settings;
}

namespace bd::adnet {

// How the stand-in network behaves, from the [ads] settings.
struct StandInSettings {
  double loadDelaySeconds = 1.0;  // unscaled time from a load to its fill or failure
  bool fill = true;               // false: every load fails, as with no network or no fill
  double durationSeconds = 5.0;   // unscaled time an ad runs before its reward is earned

  // A value out of range (negative, not finite) is reported and its default kept.
  static StandInSettings from(const Settings& settings);
};

}  // namespace bd::adnet
