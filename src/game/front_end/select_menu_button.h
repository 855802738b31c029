#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace bd::game {

// The selection scene's small button handler: back to the main menu and the shop panel.
class SelectMenuButton : public Component {
 public:
  Ref<GameObject> inter;
  Ref<GameObject> rekCont;
  Ref<GameObject> shopPanel;

  void goToMMM();
  void openShoppanel();
  void closeShopPanel();

  static void describe(TypeBuilder<SelectMenuButton>& type);
  void onLoad() override;
};

}  // namespace bd::game
