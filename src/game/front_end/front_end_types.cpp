/*
 * Puts nine front-end component types into the registry it is handed, each under a fixed text
 * name. The name is a string of its own, so renaming a class in the code leaves its registered
 * name as it was until the string is changed too.
 */
#include "game/front_end/front_end_types.h"

#include "engine/core/type_builder.h"
#include "game/front_end/back_graund_sc.h"
#include "game/front_end/custom_color.h"
#include "game/front_end/loading_bar.h"
#include "game/front_end/main_menu.h"
#include "game/front_end/menu_car.h"
#include "game/front_end/save_notice.h"
#include "game/front_end/scene_ui.h"
#include "game/front_end/select_menu_button.h"
#include "game/front_end/selection_menu.h"

namespace bd::game {

void describeFrontEndTypes(TypeRegistry& types) {
  registerType<MainMenu>(types, "MainMenu");
  registerType<SelectMenuButton>(types, "SelectMenuButton");
  registerType<SceneUI>(types, "SceneUI");
  registerType<SelectionMenu>(types, "SelectionMenu");
  registerType<LoadingBar>(types, "LoadingBar");
  registerType<BackGraundSC>(types, "BackGraundSC");
  registerType<MenuCar>(types, "MenuCar");
  registerType<CustomColor>(types, "CustomColor");
  registerType<SaveNotice>(types, "SaveNotice");
}

}  // namespace bd::game
