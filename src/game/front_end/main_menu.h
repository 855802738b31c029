#pragma once

#include "engine/core/component.h"
#include "engine/core/published.h"
#include "engine/core/ref.h"
#include "engine/ui/widgets.h"

namespace bd::game {

// The main menu: continue, new game with its confirmation panel, exit, scene jumps and the shop
// panel.
class MainMenu : public Component {
 public:
  static Published<MainMenu> instance;

  Ref<ui::Image> SurePanel;
  Ref<ui::Button> continueButton;
  Ref<GameObject> inter;
  Ref<GameObject> rekCont;
  Ref<GameObject> shopPanel;

  void Continue();
  void OpenSure();
  void newGame();
  void CloseSure();
  void Exit();
  void backToMainMenu();
  void backToSelectionMenu();
  void openShoppanel();
  void closeShopPanel();

  static void describe(TypeBuilder<MainMenu>& type);
  void onStart() override;
  void onFrame() override;

 private:
  void startFreshGame();
};

}  // namespace bd::game
