/*
 * Checks, compares and prints run times in whole milliseconds, with 0 standing for no valid time.
 */
#include "game/missions/parkour_best.h"

#include <cmath>

namespace bd::game {

namespace {

bool holdsARun(int32_t millis) {
  return millis > 0 && millis <= ParkourBest::kLongestMs;
}

}  // namespace

ParkourBest::ParkourBest(int32_t stored) {
  if (holdsARun(stored)) {
    best_ = stored;
  } else {
    junk_ = stored != 0;
  }
}

bool ParkourBest::offer(float seconds) {
  const int32_t millis = runMillis(seconds);
  if (millis == 0 || (best_ && *best_ <= millis)) {
    return false;
  }
  best_ = millis;
  junk_ = false;
  return true;
}

int32_t runMillis(float seconds) {
  const double millis = std::round(static_cast<double>(seconds) * 1000.0);
  // The negation also rejects NaN, and the range is tested before the cast because converting an
  // out-of-range double is undefined.
  if (!(millis > 0.0 && millis <= ParkourBest::kLongestMs)) {
    return 0;
  }
  return static_cast<int32_t>(millis);
}

std::string secondsText(int32_t millis) {
  // 12345 ms rounds to 1235 hundredths, "12.35 s"; 9050 ms leaves a part of 5, which needs the
  // padding zero for "9.05 s".
  const int32_t hundredths = (millis + 5) / 10;
  const int32_t part = hundredths % 100;
  return std::to_string(hundredths / 100) + (part < 10 ? ".0" : ".") + std::to_string(part) + " s";
}

}  // namespace bd::game
