#include "game/front_end/daily_reward_types.h"

#include "engine/core/type_builder.h"
#include "game/front_end/daily_reward.h"

namespace bd::game {

void describeDailyRewardTypes(TypeRegistry& types) {
  describe<DailyReward>(types, "DailyReward")
      .field("url", &DailyReward::url)
      .field("urlDate", &DailyReward::urlDate)
      .field("sDate", &DailyReward::sDate)
      .field("rewardCoin", &DailyReward::rewardCoin)
      .field("rewardButton", &DailyReward::rewardButton)
      .field("dailyButton", &DailyReward::dailyButton)
      .field("dailyPanel", &DailyReward::dailyPanel)
      .field("noWifi", &DailyReward::noWifi)
      .operation("dailyPanell", &DailyReward::dailyPanell)
      .operation("DailyCheck", &DailyReward::DailyCheck)
      .operation("Reward", &DailyReward::Reward)
      .operation("closePanel", &DailyReward::closePanel);
}

}  // namespace bd::game
