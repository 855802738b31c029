/*
 * Puts BuySystem into the type registry as the shop's part of describeAllTypes.
 */
#include "game/front_end/shop_types.h"

#include "engine/core/type_builder.h"
#include "game/front_end/buy_system.h"

namespace bd::game {

void describeShopTypes(TypeRegistry& types) {
  registerType<BuySystem>(types, "BuySystem");
}

}  // namespace bd::game
