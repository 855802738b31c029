#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/widgets.h"

namespace bd::game {

// The bar that fills after the car is chosen and then loads the city.
class LoadingBar : public Component {
 public:
  Ref<ui::Image> loadingBar;
  float LoadingSpeed = 0.0f;  // percent per second
  Ref<ui::TextLabel> loadingCurrent;

  static void describe(TypeBuilder<LoadingBar>& type);
  void onStart() override;
  void onFrame() override;

  float progress() const { return LoadingSayi; }

 private:
  float LoadingSayi = 0.0f;  // percent, 0..100
};

}  // namespace bd::game
