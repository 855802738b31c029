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

  // ads.load_delay_s and ads.duration_s take 0 to 60 seconds; a value out of range is reported
  // with its file and line and its default kept.
  static StandInSettings from(const Settings& settings);
};

}  // namespace bd::adnet
