/*
 * Raises a percentage with the game clock, shows it as text and as the bar's width, and requests
 * the city scene at 100. Both widgets are optional: without them the count still runs and the load
 * is still requested.
 */
#include "game/front_end/loading_bar.h"

#include <cmath>
#include <string>

#include "engine/core/type_builder.h"
#include "engine/runtime/engine.h"
#include "game/front_end/scene_names.h"

namespace bd::game {

void LoadingBar::describe(TypeBuilder<LoadingBar>& type) {
  type.field("loadingBar", &LoadingBar::loadingBar)
      .field("LoadingSayi", &LoadingBar::LoadingSayi)
      .field("LoadingSpeed", &LoadingBar::LoadingSpeed)
      .field("loadingCurrent", &LoadingBar::loadingCurrent);
}

namespace {
// The bar's art is full at this horizontal scale.
constexpr float kFullScale = 2.438f;
}  // namespace

void LoadingBar::onStart() {
  if (loadingBar) {
    loadingBar->gameObject().setLocalScale(Vec3(0.0f, 1.0f, 1.0f));
  }
}

void LoadingBar::onFrame() {
  LoadingSayi += engine().clock().delta() * LoadingSpeed;
  if (LoadingSayi >= 100.0f) {
    // Capped before it is shown, so the text stops at 100 % and the bar at its full width.
    LoadingSayi = 100.0f;
    engine().requestLoad(scenes::kCity);
  }
  if (loadingCurrent) {
    loadingCurrent->text = std::to_string(static_cast<int>(std::trunc(LoadingSayi))) + " %";
  }
  if (loadingBar) {
    // At 50 percent the scale is 0.5 * 2.438 = 1.219.
    loadingBar->gameObject().setLocalScale(Vec3(LoadingSayi / 100.0f * kFullScale, 1.0f, 1.0f));
  }
}

}  // namespace bd::game
