#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace bd::game {

// The fastest won parkour run, as the saved game keeps it: whole milliseconds under its own key.
// The key is read with care, since any value may be found there: absent (0) is no best yet, and a
// time not above 0 or longer than an hour is junk, which counts as no best and which the next
// won run overwrites.
class ParkourBest {
 public:
  static constexpr int32_t kLongestMs = 60 * 60 * 1000;

  explicit ParkourBest(int32_t stored);

  bool storedJunk() const { return junk_; }
  std::optional<int32_t> millis() const { return best_; }

  // A won run of `seconds`: true when it beats the best, or there was none, and so becomes it. A
  // tie keeps the best it ties with.
  bool offer(float seconds);

 private:
  std::optional<int32_t> best_;
  bool junk_ = false;
};

// A run's time to the nearest millisecond; a time no best could hold (not above 0, past an hour,
// not a number) reads 0.
int32_t runMillis(float seconds);

// A time as the player reads it, to the hundredth: "12.35 s".
std::string secondsText(int32_t millis);

}  // namespace bd::game
