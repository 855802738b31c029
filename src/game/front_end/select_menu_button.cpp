#include "game/front_end/select_menu_button.h"

#include "engine/core/engine.h"
#include "game/front_end/scene_names.h"

namespace bd::game {

void SelectMenuButton::onLoad() {
  // The selection menu shows no advertising.
  for (Ref<GameObject>* ad : {&inter, &rekCont}) {
    if (*ad) {
      scene().destroy(**ad);
      *ad = nullptr;
    }
  }
}

void SelectMenuButton::goToMMM() {
  engine().requestLoad(scenes::kMainMenu);
}

void SelectMenuButton::openShoppanel() {
  if (shopPanel) {
    shopPanel->setActive(true);
  }
}

void SelectMenuButton::closeShopPanel() {
  if (shopPanel) {
    shopPanel->setActive(false);
  }
}

}  // namespace bd::game
