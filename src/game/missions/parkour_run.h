#pragma once

namespace bd::game {

// The paid parkour run's rules and countdown, apart from what the scene shows of them. The
// countdown is only a target to beat: the run goes on when it has run out, below zero, and only
// the finish or a fall ends it. Every run counts down from the same start. Whether a run is on and
// its countdown are the race manager's fields, which scripts read and set; the run works on them
// where they are, and keeps the time the run has taken apart from them, for the best time.
class ParkourRun {
 public:
  static constexpr int kFee = 250;
  static constexpr int kPrize = 350;
  static constexpr float kCountdown = 60.0f;  // unless the scene gives the manager another

  ParkourRun(bool& running, float& countdown) : running_(running), countdown_(countdown) {}

  // Every run's countdown from now on.
  void setCountdown(float seconds) { start_ = seconds; }
  float countdownStart() const { return start_; }

  void start();
  void runDown(float seconds);
  void end() { running_ = false; }

  bool running() const { return running_; }
  // The game time since the run started, however the countdown was set meanwhile.
  float elapsed() const { return elapsed_; }

 private:
  bool& running_;
  float& countdown_;
  float start_ = kCountdown;
  float elapsed_ = 0.0f;
};

}  // namespace bd::game
