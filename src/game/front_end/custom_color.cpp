/*
 * Applies a chosen material to a car body and restores saved choices when the scene starts. A
 * press finds the active body, stores the choice under that body's index and then changes the
 * material, so the order of the bodies must stay the same between saves.
 */
#include "game/front_end/custom_color.h"

#include "engine/core/type_builder.h"
#include "engine/runtime/engine.h"
#include "game/state/car_paint_choice.h"

namespace bd::game {

void CustomColor::describe(TypeBuilder<CustomColor>& type) {
  type.field("car", &CustomColor::car)
      .field("bodies", &CustomColor::bodies)
      .field("rend", &CustomColor::rend)
      .operation("color1", &CustomColor::color1)
      .operation("color2", &CustomColor::color2)
      .operation("color3", &CustomColor::color3)
      .operation("color4", &CustomColor::color4)
      .operation("color5", &CustomColor::color5)
      .operation("color6", &CustomColor::color6)
      .operation("color7", &CustomColor::color7);
}

void CustomColor::onStart() {
  // A body with no stored paint keeps the material the scene gave it.
  for (size_t k = 0; k < bodies.size(); ++k) {
    const std::optional<size_t> kept = storedPaint(engine().prefs(), k, color.size());
    if (bodies[k] && kept) {
      bodies[k]->material = color[*kept];
    }
  }
}

// The shown car is the one whose model is active: the selection shows one at a time.
std::optional<size_t> CustomColor::shownCar() const {
  for (size_t k = 0; k < bodies.size(); ++k) {
    if (bodies[k] && bodies[k]->gameObject().activeInHierarchy()) {
      return k;
    }
  }
  return std::nullopt;
}

void CustomColor::paint(size_t index) {
  if (index >= color.size()) {
    return;
  }
  // With bodies listed but none active, the press changes and stores nothing, rather than painting
  // the previous car.
  if (!bodies.empty()) {
    const std::optional<size_t> shown = shownCar();
    if (!shown) {
      return;
    }
    rend = bodies[*shown].get();
    storePaint(engine().prefs(), *shown, index);
  }
  if (rend) {
    rend->material = color[index];
  }
}

}  // namespace bd::game
