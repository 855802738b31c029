#include "game/front_end/shop_types.h"

#include "engine/core/type_builder.h"
#include "game/front_end/buy_system.h"

namespace bd::game {

namespace {

void describeBuyOperations(TypeBuilder<BuySystem>& shop) {
  shop.operation("selectChar1", &BuySystem::selectChar1)
      .operation("selectChar2", &BuySystem::selectChar2)
      .operation("selectChar3", &BuySystem::selectChar3)
      .operation("selectChar4", &BuySystem::selectChar4)
      .operation("selectChar5", &BuySystem::selectChar5)
      .operation("selectChar6", &BuySystem::selectChar6)
      .operation("selectChar7", &BuySystem::selectChar7)
      .operation("selectCar1", &BuySystem::selectCar1)
      .operation("selectCar2", &BuySystem::selectCar2)
      .operation("selectCar3", &BuySystem::selectCar3)
      .operation("selectCar4", &BuySystem::selectCar4)
      .operation("selectCar5", &BuySystem::selectCar5)
      .operation("selectCar6", &BuySystem::selectCar6)
      .operation("selectCar7", &BuySystem::selectCar7);
}

}  // namespace

void describeShopTypes(TypeRegistry& types) {
  TypeBuilder<BuySystem> shop = describe<BuySystem>(types, "BuySystem");
  shop.field("chars", &BuySystem::chars)
      .field("charsBuyButtons", &BuySystem::charsBuyButtons)
      .field("charsLock", &BuySystem::charsLock)
      .field("cars", &BuySystem::cars)
      .field("carsBuyButtons", &BuySystem::carsBuyButtons)
      .field("carsLock", &BuySystem::carsLock)
      .field("selectChar", &BuySystem::selectChar)
      .field("selectCar", &BuySystem::selectCar)
      .field("lockNumberChar", &BuySystem::lockNumberChar)
      .field("lockNumberCar", &BuySystem::lockNumberCar)
      .field("moneyTextForBuy", &BuySystem::moneyTextForBuy)
      .field("noMoneyText", &BuySystem::noMoneyText)
      .field("noMoneyTextTime", &BuySystem::noMoneyTextTime)
      .field("value", &BuySystem::value);
  describeBuyOperations(shop);
}

}  // namespace bd::game
