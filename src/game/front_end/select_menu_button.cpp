/*
 * Publishes one request for the main menu and two switches for the shop panel as named operations,
 * and strips the advertising objects when the component loads. The shop methods share `shopPanel`
 * and do nothing while it is unset.
 */
#include "game/front_end/select_menu_button.h"

#include "engine/core/type_builder.h"
#include "engine/runtime/engine.h"
#include "game/front_end/scene_names.h"

namespace bd::game {

void SelectMenuButton::describe(TypeBuilder<SelectMenuButton>& type) {
  type.field("inter", &SelectMenuButton::inter)
      .field("rekCont", &SelectMenuButton::rekCont)
      .field("shopPanel", &SelectMenuButton::shopPanel)
      .operation("goToMMM", &SelectMenuButton::goToMMM)
      .operation("openShoppanel", &SelectMenuButton::openShoppanel)
      .operation("closeShopPanel", &SelectMenuButton::closeShopPanel);
}

void SelectMenuButton::onLoad() {
  // The selection menu shows no advertising.
  for (Ref<GameObject>* ad : {&inter, &rekCont}) {
    if (*ad) {
      // The loop holds pointers to the members themselves, so the reset after this call clears
      // `inter` or `rekCont`, not a copy.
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
