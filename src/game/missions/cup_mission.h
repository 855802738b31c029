#pragma once

#include <cstdint>
#include <string>

namespace bd::game {

// The jetpack's cup mission, apart from what the scene shows of it: six cups within the time,
// the sixth with at least a second left, and each start a fresh mission. Whether it runs, its
// time left and the cups counted are the race manager's fields, which scripts read and set (the
// jetpack raises the count); the mission works on them where they are.
class CupMission {
 public:
  static constexpr int32_t kCupsToWin = 6;
  static constexpr int kPrize = 300;
  static constexpr float kTime = 300.0f;
  static constexpr float kLeastTimeLeft = 1.0f;

  enum class Outcome { Running, Lost, Won };

  CupMission(bool& running, float& timeLeft, int32_t& cups)
      : running_(running), timeLeft_(timeLeft), cups_(cups) {}

  // A lost mission left its time at 0 and its cups counted: each start has them afresh.
  void start();
  void runDown(float seconds) { timeLeft_ -= seconds; }
  // What the time left and the cups make of the mission now: a time run out is lost, and left at
  // 0, whatever the count.
  Outcome settle();
  void collect() { ++cups_; }
  void end() { running_ = false; }

  bool running() const { return running_; }
  std::string countText() const;

 private:
  bool& running_;
  float& timeLeft_;
  int32_t& cups_;
};

}  // namespace bd::game
