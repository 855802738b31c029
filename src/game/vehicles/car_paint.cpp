/*
 * Paints a car's body once, at load. Negative indexes are turned away before the cast to size_t,
 * and storedPaint gets the list's size to keep its answer within color.
 */
#include "game/vehicles/car_paint.h"

#include <optional>

#include "engine/core/type_builder.h"
#include "engine/runtime/engine.h"
#include "game/state/car_paint_choice.h"

namespace bd::game {

void CarPaint::describe(TypeBuilder<CarPaint>& type) {
  type.field("body", &CarPaint::body).field("carIndex", &CarPaint::carIndex);
}

void CarPaint::onLoad() {
  if (!body || carIndex < 0) {
    return;
  }
  const std::optional<size_t> kept =
      storedPaint(engine().prefs(), static_cast<size_t>(carIndex), color.size());
  if (kept) {
    body->material = color[*kept];
  }
}

}  // namespace bd::game
