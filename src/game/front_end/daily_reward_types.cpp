/*
 * Enters DailyReward in the given type registry under the name "DailyReward"; the other menu
 * components have their own functions.
 */
#include "game/front_end/daily_reward_types.h"

#include "engine/core/type_builder.h"
#include "game/front_end/daily_reward.h"

namespace bd::game {

void describeDailyRewardTypes(TypeRegistry& types) {
  registerType<DailyReward>(types, "DailyReward");
}

}  // namespace bd::game
