#include "game/state/state_types.h"

#include "engine/core/type_builder.h"
#include "game/state/money.h"

namespace bd::game {

void describeStateTypes(TypeRegistry& types) {
  describe<Money>(types, "Money")
      .computed("instance", FieldKind::Reference,
                [](Money&) { return static_cast<Component*>(Money::instance.get()); })
      .field("moneyText", &Money::moneyText)
      .field("currentMoney", &Money::currentMoney)
      .computed("prefMoney", FieldKind::Plain, [](Money& m) { return m.prefMoney; })
      .operation("addMoney", &Money::addMoney)
      .operation("PayMoney", &Money::PayMoney)
      .operation("SaveMoney", &Money::SaveMoney);
}

}  // namespace bd::game
