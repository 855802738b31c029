#pragma once

namespace bd::game {

// The street race's rules and clock, apart from what the scene shows of them: who may bet, the
// time running down while racing and the loss when it runs out, and the whole time again for the
// next race. Whether a race is on and its time left are the race manager's fields, which scripts
// read and set; the race works on them where they are.
class StreetRace {
 public:
  static constexpr int kBet = 50;
  static constexpr int kPrize = 150;
  static constexpr float kRaceTime = 120.0f;  // unless the scene gives the manager another

  StreetRace(bool& running, float& timeLeft) : running_(running), timeLeft_(timeLeft) {}

  // Every race's time from now on, the first one's included.
  void setRaceTime(float seconds) { raceTime_ = seconds; }
  float raceTime() const { return raceTime_; }

  // One bet a race: a placed bet, or too little money, takes nothing.
  bool mayBet(int moneyHeld, bool betPlaced) const { return !betPlaced && moneyHeld >= kBet; }
  // Set up at the start line; the clock runs only with the game time.
  void setUp() { running_ = true; }
  // True when the time ran out on this turn, which loses the race.
  bool runDown(float seconds);
  // Won or lost, the next race has the whole time again.
  void end();

  bool running() const { return running_; }

 private:
  bool& running_;
  float& timeLeft_;
  float raceTime_ = kRaceTime;
};

}  // namespace bd::game
