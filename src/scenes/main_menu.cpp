/*
 * Builds the main menu scene from top to bottom: localisation, camera and sun, background, canvas,
 * then the menu component and the widgets that drive it. Buttons reach the menu by operation name,
 * while the panels and the continue button are handed to it as pointers, so the menu object has to
 * exist before the helpers that take it. The rate prompt and the save notice may come from an
 * earlier visit, as both last for the whole run.
 */
#include "game/front_end/main_menu.h"
#include "game/front_end/back_graund_sc.h"
#include "game/front_end/menu_car.h"
#include "game/front_end/scene_ui.h"
#include "scenes/daily_reward_panel.h"
#include "scenes/localisation.h"
#include "scenes/models.h"
#include "scenes/rate_prompt.h"
#include "scenes/save_notice.h"
#include "scenes/scene_list.h"
#include "scenes/stage.h"
#include "scenes/turn_phone.h"
#include "scenes/ui_kit.h"
#include "scenes/wallet.h"

namespace bd::scenes {

namespace {

// The picture behind the scene: the menu car drives across it.
void addBackground(Scene& scene) {
  GameObject& backdrop = makeCanvas(scene, "BackgroundCanvas");
  backdrop.get<ui::Canvas>()->behindScene = true;
  // The picture starts as the first entry of the changer's list below, so the two names have to be
  // kept in step.
  ui::Image& picture = makeFullScreenImage(scene, backdrop, "Background", "menu_city_day");
  picture.preserveAspect = true;  // the sun stays round on a wide screen
  auto& changer = picture.gameObject().add<game::BackGraundSC>();
  changer.bgs = {"menu_city_day", "menu_city_dusk", "menu_city_night"};
  changer.bg = &picture;
}

// The question between the New Game button and a real new game. Only "Yes" is bound to newGame;
// "No" is bound to CloseSure. Both are bound by name, so renaming an operation in the menu means
// changing the string here as well.
void addSurePanel(Scene& scene, GameObject& canvas, game::MainMenu& menu) {
  ui::Image& panel =
      makeModalPanel(scene, canvas, "SurePanel", {kCentre, {0.0f, 0.0f}, {680.0f, 360.0f}});
  GameObject& object = panel.gameObject();
  translate(makeLabel(scene, object, "Question", "Start a new game? Your progress will be lost.",
                      {kCentre, {0.0f, 70.0f}, {620.0f, 130.0f}}),
            "NEW_GAME_QUESTION");
  translateCaption(makeButton(scene, object, "YesButton", "Yes",
                              {kCentre, {-140.0f, -100.0f}, {240.0f, kTouchSide}}, menu, "newGame"),
                   "YES");
  translateCaption(
      makeButton(scene, object, "NoButton", "No",
                 {kCentre, {140.0f, -100.0f}, {240.0f, kTouchSide}}, menu, "CloseSure"),
      "NO");
  object.setActive(false);
  // SurePanel is given the panel's image, whereas shopPanel in the next helper is given the game
  // object.
  menu.SurePanel = &panel;
}

void addShopPanel(Scene& scene, GameObject& canvas, game::MainMenu& menu) {
  ui::Image& panel =
      makeModalPanel(scene, canvas, "ShopPanel", {kCentre, {0.0f, 0.0f}, {700.0f, 440.0f}});
  GameObject& object = panel.gameObject();
  translate(makeLabel(scene, object, "ShopTitle", "Shop",
                      {kCentre, {0.0f, 160.0f}, {400.0f, 64.0f}}, 42.0f),
            "SHOP");
  translate(makeLabel(scene, object, "ShopHint", "Unlock characters and cars in the garage.",
                      {kCentre, {0.0f, 40.0f}, {620.0f, 130.0f}}),
            "SHOP_HINT_MENU");
  translateCaption(
      makeButton(scene, object, "CloseShopButton", "Close",
                 {kCentre, {0.0f, -150.0f}, {240.0f, kTouchSide}}, menu, "closeShopPanel"),
      "CLOSE");
  // Hidden only after its children are in place; the Shop button's openShoppanel operation is the
  // way in.
  object.setActive(false);
  menu.shopPanel = &object;
}

// The play buttons also count towards the rate prompt.
void addMenuButtons(Scene& scene, GameObject& canvas, game::MainMenu& menu) {
  const Vec2 size{360.0f, kTouchSide};
  // This may be the manager kept from an earlier visit to the menu. The buttons are new each time
  // the scene is built, so they are bound to whichever manager comes back.
  game::RateManager& rating = addRatePrompt(scene);
  ui::Button& continueButton = makeButton(scene, canvas, "ContinueButton", "Continue",
                                          {kCentre, {0.0f, 60.0f}, size}, menu, "Continue");
  // A second operation on the same press: makeButton has already bound "Continue", and this adds
  // the count without replacing it.
  ui::bindOperation(continueButton.onClick, rating, "ClickPlay");
  translateCaption(continueButton, "CONTINUE");
  menu.continueButton = &continueButton;
  // The press opens the question and does not start a game yet. It is counted for the rate prompt
  // all the same, even when the player then answers "No".
  ui::Button& newGame = makeButton(scene, canvas, "NewGameButton", "New Game",
                                   {kCentre, {0.0f, -40.0f}, size}, menu, "OpenSure");
  ui::bindOperation(newGame.onClick, rating, "ClickPlay");
  translateCaption(newGame, "NEW_GAME");
  translateCaption(makeButton(scene, canvas, "ShopButton", "Shop", {kCentre, {0.0f, -140.0f}, size},
                              menu, "openShoppanel"),
                   "SHOP");
  translateCaption(makeButton(scene, canvas, "ExitButton", "Exit", {kCentre, {0.0f, -240.0f}, size},
                              menu, "Exit"),
                   "EXIT");
}

void addMenuCar(Scene& scene) {
  GameObject& car =
      makeCar(scene, "MenuCar", {0.85f, 0.15f, 0.1f}, {2.0f, 0.9f, 4.2f}, {-26.0f, 0.0f, 22.0f});
  // The car is built with its length along z. A quarter turn about the vertical axis lays it along
  // x, which is the axis it drives on.
  car.setEulerAngles({0.0f, 90.0f, 0.0f});
  auto& drive = car.add<game::MenuCar>();
  // Read back from the car, so the start follows the position given to makeCar. Start and end
  // differ in x alone, from -26 to -15, which makes a drive of 11 units at the same height and
  // depth.
  drive.startPos = car.position();
  drive.finalPos = {-15.0f, 0.0f, 22.0f};
}

// The ad objects the menu removes as soon as it runs.
void addAdPlaceholders(Scene& scene, game::MainMenu& menu) {
  menu.inter = &scene.create("inter");
  menu.rekCont = &scene.create("rekCont");
}

}  // namespace

// The order matters in a few places: the canvas comes before everything that is placed on it, and
// the menu component before the buttons and panels that are bound to it. The wallet is made here
// because the daily reward pays into it and does not make one itself.
void buildMainMenu(Scene& scene) {
  addGameMultiLang(scene);
  // The background picture is drawn behind the scene, and the menu car drives across it.
  makeMainCamera(scene, {{-6.0f, 4.0f, 2.0f}, {9.0f, 0.0f, 0.0f}, 50.0f, false});
  makeSun(scene, {50.0f, -30.0f, 0.0f});
  addBackground(scene);
  GameObject& canvas = makeCanvas(scene, "Canvas");
  auto& menu = scene.create("MainMenu").add<game::MainMenu>();
  ui::TextLabel& title = makeLabel(scene, canvas, "Title", "BLOCKDRIVE",
                                   {kTop, {0.0f, -160.0f}, {500.0f, 100.0f}}, 72.0f);
  title.gameObject().add<game::SceneUI>();
  translate(title, "TITLE");
  makeWallet(scene, canvas);
  addMenuButtons(scene, canvas, menu);
  addSurePanel(scene, canvas, menu);
  addShopPanel(scene, canvas, menu);
  addDailyReward(scene, canvas);
  addLanguageDropdown(scene, canvas);
  addAdPlaceholders(scene, menu);
  addMenuCar(scene);
  addSaveNotice(scene);
  addTurnPhoneNotice(scene);
}

}  // namespace bd::scenes
