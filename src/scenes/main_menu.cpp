#include "game/front_end/main_menu.h"
#include "game/front_end/back_graund_sc.h"
#include "game/front_end/menu_car.h"
#include "game/front_end/scene_ui.h"
#include "scenes/models.h"
#include "scenes/scene_list.h"
#include "scenes/stage.h"
#include "scenes/ui_kit.h"
#include "scenes/wallet.h"

namespace bd::scenes {

namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};

void addBackground(Scene& scene, GameObject& canvas) {
  ui::Image& picture = makeFullScreenImage(scene, canvas, "Background", "menu_city_day");
  auto& changer = picture.gameObject().add<game::BackGraundSC>();
  changer.bgs = {"menu_city_day", "menu_city_dusk", "menu_city_night"};
  changer.bg = &picture;
}

void addSurePanel(Scene& scene, GameObject& canvas, game::MainMenu& menu) {
  ui::Image& panel =
      makeImage(scene, canvas, "SurePanel", "panel", {kCentre, {0.0f, 0.0f}, {620.0f, 300.0f}});
  GameObject& object = panel.gameObject();
  makeLabel(scene, object, "Question", "Start a new game? Your progress will be lost.",
            {kCentre, {0.0f, 60.0f}, {560.0f, 80.0f}});
  makeButton(scene, object, "YesButton", "Yes", {kCentre, {-130.0f, -70.0f}, {200.0f, 60.0f}}, menu,
             "newGame");
  makeButton(scene, object, "NoButton", "No", {kCentre, {130.0f, -70.0f}, {200.0f, 60.0f}}, menu,
             "CloseSure");
  object.setActive(false);
  menu.SurePanel = &panel;
}

void addShopPanel(Scene& scene, GameObject& canvas, game::MainMenu& menu) {
  ui::Image& panel =
      makeImage(scene, canvas, "ShopPanel", "panel", {kCentre, {0.0f, 0.0f}, {700.0f, 420.0f}});
  GameObject& object = panel.gameObject();
  makeLabel(scene, object, "ShopTitle", "Shop", {kCentre, {0.0f, 150.0f}, {400.0f, 60.0f}}, 36.0f);
  makeLabel(scene, object, "ShopHint", "Unlock characters and cars in the garage.",
            {kCentre, {0.0f, 40.0f}, {620.0f, 60.0f}});
  makeButton(scene, object, "CloseShopButton", "Close", {kCentre, {0.0f, -150.0f}, {200.0f, 60.0f}},
             menu, "closeShopPanel");
  object.setActive(false);
  menu.shopPanel = &object;
}

void addMenuButtons(Scene& scene, GameObject& canvas, game::MainMenu& menu) {
  const Vec2 size{320.0f, 64.0f};
  menu.continueButton = &makeButton(scene, canvas, "ContinueButton", "Continue",
                                    {kCentre, {0.0f, 60.0f}, size}, menu, "Continue");
  makeButton(scene, canvas, "NewGameButton", "New Game", {kCentre, {0.0f, -20.0f}, size}, menu,
             "OpenSure");
  makeButton(scene, canvas, "ShopButton", "Shop", {kCentre, {0.0f, -100.0f}, size}, menu,
             "openShoppanel");
  makeButton(scene, canvas, "ExitButton", "Exit", {kCentre, {0.0f, -180.0f}, size}, menu, "Exit");
}

void addMenuCar(Scene& scene) {
  GameObject& car =
      makeCar(scene, "MenuCar", {0.85f, 0.15f, 0.1f}, {2.0f, 0.9f, 4.2f}, {-14.0f, 0.0f, 12.0f});
  car.setEulerAngles({0.0f, 90.0f, 0.0f});
  auto& drive = car.add<game::MenuCar>();
  drive.startPos = car.position();
  drive.finalPos = {-4.0f, 0.0f, 12.0f};
}

// The ad objects the menu removes as soon as it runs.
void addAdPlaceholders(Scene& scene, game::MainMenu& menu) {
  menu.inter = &scene.create("inter");
  menu.rekCont = &scene.create("rekCont");
}

}  // namespace

void buildMainMenu(Scene& scene) {
  // The background picture is drawn behind the scene, and the menu car drives across it.
  makeMainCamera(scene, {{-6.0f, 1.6f, 2.0f}, {4.0f, 0.0f, 0.0f}, 50.0f, false});
  makeSun(scene, {50.0f, -30.0f, 0.0f});
  GameObject& canvas = makeCanvas(scene, "Canvas");
  addBackground(scene, canvas);
  auto& menu = scene.create("MainMenu").add<game::MainMenu>();
  ui::TextLabel& title = makeLabel(scene, canvas, "Title", "BLOCKDRIVE",
                                   {{0.5f, 1.0f}, {0.0f, -110.0f}, {700.0f, 100.0f}}, 72.0f);
  title.gameObject().add<game::SceneUI>();
  makeWallet(scene, canvas);
  addMenuButtons(scene, canvas, menu);
  addSurePanel(scene, canvas, menu);
  addShopPanel(scene, canvas, menu);
  addAdPlaceholders(scene, menu);
  addMenuCar(scene);
}

}  // namespace bd::scenes
