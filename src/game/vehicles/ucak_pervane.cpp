#include "game/vehicles/ucak_pervane.h"

#include "engine/core/game_object.h"
#include "engine/core/type_builder.h"
#include "engine/math/math.h"

namespace bd::game {

namespace {
constexpr float kDegreesPerStep = 5.0f;
}  // namespace

void UcakPervane::describe(TypeBuilder<UcakPervane>& type) {
  type.field("hiz", &UcakPervane::hiz).field("UcakCont", &UcakPervane::UcakCont);
}

// A fixed turn a frame, not scaled by the frame time: the blades blur the same at any rate.
void UcakPervane::onFrame() {
  const bool flying = UcakCont && UcakCont->enabled();
  const float degrees = flying ? hiz * kDegreesPerStep : 0.0f;
  GameObject& propeller = gameObject();
  propeller.setRotation(propeller.rotation() * math::angleAxis(degrees, math::kForward));
}

}  // namespace bd::game
