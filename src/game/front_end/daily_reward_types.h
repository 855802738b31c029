/*
 * Declares the function that registers DailyReward; a forward declaration of TypeRegistry suffices
 * here.
 */
#pragma once

namespace bd {
class TypeRegistry;
}

namespace bd::game {
void describeDailyRewardTypes(TypeRegistry& types);
}
