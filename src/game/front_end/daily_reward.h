#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/widgets.h"

namespace bd::game {

// The daily reward of a menu. Once the device is known to be online and the world clock has
// given today's date, the daily button opens the panel; each calendar day's first opening
// unlocks one of three reward buttons by the streak of days in a row.
class DailyReward : public Component {
 public:
  std::string url;      // fetched only to learn that the device is online
  std::string urlDate;  // the world clock, asked for today's date
  std::string sDate;    // the world clock's date, "yyyy-MM-dd"
  std::vector<int> rewardCoin;
  // 0: a first day or a broken streak, 1: the second day in a row, 2: every later day in a row.
  std::vector<Ref<ui::Button>> rewardButton;
  Ref<ui::Button> dailyButton;
  Ref<GameObject> dailyPanel;
  Ref<ui::Image> noWifi;

  void dailyPanell();
  void DailyCheck();
  void Reward(int count);
  void closePanel();

  static void describe(TypeBuilder<DailyReward>& type);
  void onLoad() override;
  void onStart() override;

 private:
  Routine checkConnection();
  Routine fetchDate();
  void firstCheck(const std::optional<std::chrono::sys_days>& today);
  void nextDay();
  void restartStreak();
  void unlock(size_t index);
};

}  // namespace bd::game
