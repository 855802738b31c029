// The daily reward's reading of the world clock's answer, and of the dates a device stores.
//
// Those readers are private to the daily reward; compiling its source here reaches them without
// widening the game's interface for the sake of a harness.
#include "../src/game/front_end/daily_reward.cpp"  // NOLINT(bugprone-suspicious-include)

#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  bd::fuzz::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = bd::fuzz::bytesOf(data, size);
  if (const std::optional<std::string> date = bd::game::dateInAnswer(text)) {
    // Stored as it is, and read back on the next visit: a date that does not read again would
    // cost the player the streak.
    bd::fuzz::require(date->size() == 10, "the clock's date is not yyyy-MM-dd");
    bd::fuzz::require(bd::game::readDay(*date).has_value(), "the clock's date does not read back");
  }
  if (const auto time = bd::game::readDateTime(text)) {
    const auto day = std::chrono::floor<std::chrono::days>(*time);
    bd::fuzz::require(bd::game::readDateTime(bd::game::dateText(day)) == day,
                      "a stored day does not read back");
  }
  bd::game::readDay(text);
  return 0;
}
