/*
 * Builds the in-game menu's component and the widgets that drive it. The entry point fills the
 * menu's lists of people and cars, marks where the reset returns things, then adds the pause
 * button, the start hint, the pause panel and the shop panel inside it. Buttons name a menu
 * operation as text, and captions are filled in by translation key. Order matters: the reset
 * places read the lists, and the shop panel hangs under the pause panel stored just before it.
 * Both panels start hidden.
 */
#include "scenes/city/pause_menu.h"

#include <string>

#include "engine/prefs/pref_store.h"
#include "engine/runtime/engine.h"
#include "game/state/pref_keys.h"
#include "scenes/cast.h"
#include "scenes/city/stored_choice.h"
#include "scenes/localisation.h"
#include "scenes/ui_kit.h"

namespace bd::scenes {

namespace {

// Two columns of the menu's buttons, over the steering choice; wide enough for the longest
// caption of every language on one line.
constexpr Vec2 kMenuButton{440.0f, kTouchSide};
constexpr Vec2 kChoiceButton{440.0f, kTouchSide};
// Half the distance between the column centres. With buttons 440 wide, the left column spans -450
// to -10 and the right 10 to 450, leaving a gap of 20; widening the buttons means moving this too.
constexpr float kColumn = 230.0f;

// One key serves as both the object's name and the translation key of its caption. The operation
// is passed as text, so it has to match a name the menu answers to.
ui::Button& menuButton(Scene& scene, GameObject& parent, const char* key, Vec2 offset, Vec2 size,
                       game::GameMenu& menu, std::string_view operation) {
  ui::Button& button = makeButton(scene, parent, key, "", {kCentre, offset, size}, menu, operation);
  translateCaption(button, key);
  return button;
}

// Where the reset puts something back: where it stands now, as the city has just placed it.
GameObject* placeOf(Scene& scene, const std::string& name, const GameObject* thing) {
  // A null thing still gets its mark, left where a new object starts. Position alone is copied,
  // not rotation.
  GameObject& place = scene.create(name);
  if (thing != nullptr) {
    place.setPosition(thing->position());
  }
  return &place;
}

// An index the saved game holds, or 0 when it holds none that names an entry.
void addResetPlaces(Scene& scene, game::GameMenu& menu, GameObject* jetPack) {
  // Needs the menu's lists filled first, since their sizes bound the stored indices. An empty list
  // also gives 0, which is why emptiness is tested again before indexing below.
  const size_t person = storedIndex(scene, game::keys::kPersonSelect, menu.CurrentPersons.size());
  const size_t car = storedIndex(scene, game::keys::kCarSelect, menu.myCars.size());
  menu.MyCurrentPlayerPlace =
      placeOf(scene, "PlayerPlace",
              menu.CurrentPersons.empty() ? nullptr : menu.CurrentPersons[person].get());
  menu.MyCurrentCarPlace =
      placeOf(scene, "CarPlace", menu.myCars.empty() ? nullptr : menu.myCars[car].get());
  menu.jetPackTransform = jetPack;
  // Reads the field set on the line above, so the two must keep this order.
  menu.jetPackTransformPlace = placeOf(scene, "JetPackPlace", menu.jetPackTransform.get());
}

void addSteeringChoice(Scene& scene, GameObject& panel, game::GameMenu& menu) {
  ui::TextLabel& caption =
      makeLabel(scene, panel, "SteeringCaption", "", {kCentre, {0.0f, -125.0f}, {600.0f, 48.0f}});
  translate(caption, "STEERING");
  // These two buttons are kept on the menu, unlike the others, whose references are dropped.
  menu.whell = &menuButton(scene, panel, "STEER_WHEEL", {-kColumn, -205.0f}, kChoiceButton, menu,
                           "whelChoise");
  menu.arrow = &menuButton(scene, panel, "STEER_BUTTONS", {kColumn, -205.0f}, kChoiceButton, menu,
                           "butChoise");
}

ui::Image& makePausePanel(Scene& scene, GameObject& canvas, game::GameMenu& menu) {
  ui::Image& panel = makeFullScreenImage(scene, canvas, "PauseMenu", "panel");
  panel.colour = {0.05f, 0.05f, 0.1f, 0.75f};  // shades the city it pauses by itself
  panel.catchesPointers = true;
  raiseOverCanvas(panel.gameObject());
  GameObject& object = panel.gameObject();
  ui::TextLabel& title = makeLabel(scene, object, "PausedTitle", "",
                                   {kCentre, {0.0f, 285.0f}, {600.0f, 64.0f}}, 44.0f);
  translate(title, "PAUSED");
  menuButton(scene, object, "RESUME", {-kColumn, 175.0f}, kMenuButton, menu, "ClosepauseMenuuu");
  menuButton(scene, object, "RESET_POSITIONS", {-kColumn, 77.0f}, kMenuButton, menu, "ResetPosAll");
  menuButton(scene, object, "SHOP", {-kColumn, -21.0f}, kMenuButton, menu, "openShoppanel");
  menuButton(scene, object, "TO_GARAGE", {kColumn, 175.0f}, kMenuButton, menu, "backToSelectMenuu");
  menuButton(scene, object, "TO_MAIN_MENU", {kColumn, 77.0f}, kMenuButton, menu, "backToMM");
  addSteeringChoice(scene, object, menu);
  // Hidden last, once its children are in place; the shop panel is added later to the already
  // hidden object.
  object.setActive(false);
  return panel;
}

// Over the pause menu, and gone with it: new characters and cars are bought in the garage.
GameObject& makeShopPanel(Scene& scene, GameObject& pauseMenu, game::GameMenu& menu) {
  ui::Image& back =
      makeModalPanel(scene, pauseMenu, "ShopPanel", {kCentre, {0.0f, 0.0f}, {700.0f, 440.0f}});
  GameObject& panel = back.gameObject();
  ui::TextLabel& title =
      makeLabel(scene, panel, "ShopTitle", "", {kCentre, {0.0f, 160.0f}, {560.0f, 64.0f}}, 42.0f);
  translate(title, "SHOP");
  ui::TextLabel& hint =
      makeLabel(scene, panel, "ShopHint", "", {kCentre, {0.0f, 40.0f}, {620.0f, 130.0f}});
  translate(hint, "SHOP_HINT_MENU");
  menuButton(scene, panel, "TO_GARAGE", {-160.0f, -150.0f}, {300.0f, kTouchSide}, menu,
             "backToSelectMenuu");
  menuButton(scene, panel, "CLOSE", {160.0f, -150.0f}, {300.0f, kTouchSide}, menu,
             "closeShopPanel");
  panel.setActive(false);
  return panel;
}

}  // namespace

game::GameMenu& addPauseMenu(Scene& scene, const PauseMenuParts& parts) {
  GameObject& canvas = *parts.canvas;
  auto& menu = scene.create("GameMenu").add<game::GameMenu>();
  // List order is the character index, and likewise the car index below; the saved selection is
  // looked up by it.
  menu.CurrentPersons.assign(parts.people.begin(), parts.people.end());
  menu.myCars.assign(parts.cars.begin(), parts.cars.end());
  menu.carKeys = parts.carKeys;
  addResetPlaces(scene, menu, parts.jetPack);

  // Placed on the canvas rather than in the panel, so it can be pressed while the panel is hidden.
  makeButton(scene, canvas, "PauseButton", "II", {kTopLeft, {350.0f, -50.0f}, Vec2(kTouchSide)},
             menu, "pauseMenuuu");
  // The message area gives the hint its place and its time.
  menu.startText =
      &makeLabel(scene, canvas, "StartText", "", {kTop, {0.0f, -180.0f}, {300.0f, 160.0f}});
  translate(*menu.startText, "START_TEXT");
  menu.RewardButton = parts.rewardButton;
  menu.pauseMenu = &makePausePanel(scene, canvas, menu);
  // Takes its parent from the pause menu field, so that must be assigned first.
  menu.shopPanel = &makeShopPanel(scene, menu.pauseMenu->gameObject(), menu);
  return menu;
}

}  // namespace bd::scenes
