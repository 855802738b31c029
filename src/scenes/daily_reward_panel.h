#pragma once

#include "engine/core/scene.h"
#include "game/front_end/daily_reward.h"

namespace bd::scenes {

// A menu's daily reward on `canvas`: the daily button in the top left corner (unusable until the
// world clock has answered), the offline sign beside it (hidden), and the panel (hidden) with the
// three reward buttons, 50, 100 and 200, and a close button. The rewards are paid into the
// scene's wallet, which the scene makes itself.
game::DailyReward& addDailyReward(Scene& scene, GameObject& canvas);

}  // namespace bd::scenes
