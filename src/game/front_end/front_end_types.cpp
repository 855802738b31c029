#include "game/front_end/front_end_types.h"

#include "engine/core/type_builder.h"
#include "game/front_end/back_graund_sc.h"
#include "game/front_end/custom_color.h"
#include "game/front_end/loading_bar.h"
#include "game/front_end/main_menu.h"
#include "game/front_end/menu_car.h"
#include "game/front_end/scene_ui.h"
#include "game/front_end/select_menu_button.h"
#include "game/front_end/selection_menu.h"

namespace bd::game {

namespace {

void describeMainMenu(TypeRegistry& types) {
  describe<MainMenu>(types, "MainMenu")
      .computed("instance", FieldKind::Reference,
                [](MainMenu&) { return static_cast<Component*>(MainMenu::instance.get()); })
      .field("SurePanel", &MainMenu::SurePanel)
      .field("continueButton", &MainMenu::continueButton)
      .field("inter", &MainMenu::inter)
      .field("rekCont", &MainMenu::rekCont)
      .field("shopPanel", &MainMenu::shopPanel)
      .operation("Continue", &MainMenu::Continue)
      .operation("OpenSure", &MainMenu::OpenSure)
      .operation("newGame", &MainMenu::newGame)
      .operation("CloseSure", &MainMenu::CloseSure)
      .operation("Exit", &MainMenu::Exit)
      .operation("backToMainMenu", &MainMenu::backToMainMenu)
      .operation("backToSelectionMenu", &MainMenu::backToSelectionMenu)
      .operation("openShoppanel", &MainMenu::openShoppanel)
      .operation("closeShopPanel", &MainMenu::closeShopPanel);
  describe<SelectMenuButton>(types, "SelectMenuButton")
      .field("inter", &SelectMenuButton::inter)
      .field("rekCont", &SelectMenuButton::rekCont)
      .field("shopPanel", &SelectMenuButton::shopPanel)
      .operation("goToMMM", &SelectMenuButton::goToMMM)
      .operation("openShoppanel", &SelectMenuButton::openShoppanel)
      .operation("closeShopPanel", &SelectMenuButton::closeShopPanel);
  describe<SceneUI>(types, "SceneUI").operation("SwitchScene", &SceneUI::SwitchScene);
}

void describeSelection(TypeRegistry& types) {
  describe<SelectionMenu>(types, "SelectionMenu")
      .field("customColor", &SelectionMenu::customColor)
      .field("Cars", &SelectionMenu::Cars)
      .field("People", &SelectionMenu::People)
      .field("CarsBuyPapka", &SelectionMenu::CarsBuyPapka)
      .field("people", &SelectionMenu::people)
      .field("startPos", &SelectionMenu::startPos)
      .field("numberIndex", &SelectionMenu::numberIndex)
      .field("carIndex", &SelectionMenu::carIndex)
      .field("rotaYer", &SelectionMenu::rotaYer)
      .field("LoadingPanel", &SelectionMenu::LoadingPanel)
      .field("carsPapka", &SelectionMenu::carsPapka)
      .field("PersonPapka", &SelectionMenu::PersonPapka)
      .field("selectPersonButton", &SelectionMenu::selectPersonButton)
      .field("selectCarButton", &SelectionMenu::selectCarButton)
      .operation("previusButton", &SelectionMenu::previusButton)
      .operation("nextButton", &SelectionMenu::nextButton)
      .operation("peopleChoose", &SelectionMenu::peopleChoose)
      .operation("SelectCar", &SelectionMenu::SelectCar)
      .operation("BaslaVoid", &SelectionMenu::BaslaVoid);
}

}  // namespace

// Registers the classes whose private run-time state scripts read, as their friend.
void describeFrontEndTypes(TypeRegistry& types) {
  describeMainMenu(types);
  describeSelection(types);
  describe<LoadingBar>(types, "LoadingBar")
      .field("loadingBar", &LoadingBar::loadingBar)
      .field("LoadingSayi", &LoadingBar::LoadingSayi)
      .field("LoadingSpeed", &LoadingBar::LoadingSpeed)
      .field("loadingCurrent", &LoadingBar::loadingCurrent);
  describe<BackGraundSC>(types, "BackGraundSC")
      .field("bgs", &BackGraundSC::bgs)
      .field("bg", &BackGraundSC::bg)
      .field("time", &BackGraundSC::time);
  describe<MenuCar>(types, "MenuCar")
      .field("startPos", &MenuCar::startPos)
      .field("finalPos", &MenuCar::finalPos);
  describe<CustomColor>(types, "CustomColor")
      .field("car", &CustomColor::car)
      .field("rend", &CustomColor::rend)
      .operation("color1", &CustomColor::color1)
      .operation("color2", &CustomColor::color2)
      .operation("color3", &CustomColor::color3)
      .operation("color4", &CustomColor::color4)
      .operation("color5", &CustomColor::color5)
      .operation("color6", &CustomColor::color6)
      .operation("color7", &CustomColor::color7);
}

}  // namespace bd::game
