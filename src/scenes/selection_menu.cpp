/*
 * Builds the scene where the player picks a character, then a car, and waits for the city to load.
 * The cast supplies the models, whose pointers go into the menu's lists, and the paint buttons,
 * phase groups, stepping buttons and shop are then tied to those lists. The buy system reads its
 * models, buttons and groups from the menu, so it comes after the helpers that fill them. Widgets
 * of the later phases are built at once and start hidden.
 */
#include "game/front_end/selection_menu.h"
#include "game/front_end/custom_color.h"
#include "game/front_end/loading_bar.h"
#include "game/front_end/select_menu_button.h"
#include "game/hud/rotate_object.h"
#include "scenes/car_paints.h"
#include "scenes/cast.h"
#include "scenes/localisation.h"
#include "scenes/models.h"
#include "scenes/scene_list.h"
#include "scenes/shop.h"
#include "scenes/stage.h"
#include "scenes/turn_phone.h"
#include "scenes/ui_kit.h"
#include "scenes/wallet.h"

namespace bd::scenes {

namespace {

// Where every model stands. They all share this one spot, so the scene relies on a single model
// being shown at a time.
constexpr Vec3 kTurntable{0.0f, 0.0f, 6.0f};

// The painted bodies of the cars, by car index.
std::vector<render::MeshRenderer*> addModels(Scene& scene, const Cast& cast,
                                             game::SelectionMenu& menu) {
  // The order of the cast becomes the order of the menu's list, and the buy system later takes
  // that list over as it is. An index therefore means the same character in both.
  for (const Character& c : cast.characters) {
    menu.People.push_back(&makePerson(scene, c.name, c.look, kTurntable));
  }
  std::vector<render::MeshRenderer*> bodies;
  for (const CarKind& car : cast.cars) {
    const CarModel& c = car.model;
    const CarShape shape = makeCarShape(scene, c.name, c.paint, c.body, kTurntable);
    menu.Cars.push_back(&shape.car);
    // Pushed in the same turn as the car, so bodies[i] is the painted body of Cars[i] and both
    // lists have the same length.
    bodies.push_back(&shape.body);
  }
  GameObject& turntable = scene.create("Turntable");
  turntable.setPosition(kTurntable);
  addShape(turntable, render::Shape::Cylinder, {7.0f, 0.1f, 7.0f}, Vec3(0.3f), "turntable");
  turntable.add<game::RotateObject>().hiz = 0.1f;
  menu.rotaYer = &turntable;
  // Where a model left behind is put back: the model that is shown is never moved, so this must
  // be where a shown model stands, or one stepped away from and back to would show under the
  // floor.
  GameObject& backstage = scene.create("StartPos");
  backstage.setPosition(kTurntable);
  menu.startPos = &backstage;
  return bodies;
}

// Makes one swatch for each paint and ties it to a numbered operation of CustomColor. The numbers
// start at 1 while the list starts at 0, so the first paint runs "color1". Adding a paint to the
// list also needs an operation with the next number.
void addPaintButtons(Scene& scene, GameObject& group, game::SelectionMenu& menu,
                     const std::vector<render::MeshRenderer*>& bodies) {
  auto& paint = scene.create("CustomColor").add<game::CustomColor>();
  paint.color = carPaints();
  // Two columns at the right edge, each swatch big enough for a finger.
  constexpr float kStep = kTouchSide + 8.0f;
  for (size_t i = 0; i < paint.color.size(); ++i) {
    const std::string op = "color" + std::to_string(i + 1);
    // The remainder picks the column and the quotient the row, filled from the right and
    // downwards. Index 3 gives column 1 and row 1: one step left of the edge column and one step
    // below the top row.
    const Vec2 at{-60.0f - kStep * static_cast<float>(i % 2),
                  130.0f - kStep * static_cast<float>(i / 2)};
    ui::Button& swatch = makeButton(scene, group, "Paint" + std::to_string(i + 1), "",
                                    {kRight, at, Vec2(kTouchSide)}, paint, op);
    const Vec3 shade = paint.color[i].colour;
    // The swatch shows its own paint, taken from the list, so a changed colour shows on the button
    // too. The alpha is set to 1 because the paint has only three parts.
    swatch.image->colour = {shade.x, shade.y, shade.z, 1.0f};
  }
  // Each paints the car shown; before any is pressed, the default car, the first one shown in
  // the car phase.
  for (render::MeshRenderer* body : bodies) {
    paint.bodies.push_back(body);
  }
  // front() must not be called on an empty list. One test covers both lists, since a car and its
  // body are added together.
  if (!bodies.empty()) {
    paint.car = menu.Cars.front();
    paint.setRenderer(bodies.front());
  }
  menu.customColor = &paint;
}

void addPhaseGroups(Scene& scene, GameObject& canvas, game::SelectionMenu& menu,
                    const std::vector<render::MeshRenderer*>& bodies) {
  // Empty for now: the buy system puts the characters' locks and buy buttons in this group.
  GameObject& people = scene.create("PersonPapka", &canvas);
  menu.PersonPapka = &people;
  // Despite the name, this group holds the title of the character phase. The car phase has its
  // title, paints and buy buttons in CarsBuyPapka.
  GameObject& characterTitle = scene.create("carsPapka", &canvas);
  translate(makeLabel(scene, characterTitle, "ChooseCharacter", "Choose your character",
                      {kTop, {0.0f, -155.0f}, {600.0f, 60.0f}}, 40.0f),
            "CHOOSE_CHARACTER");
  menu.carsPapka = &characterTitle;
  GameObject& cars = scene.create("CarsBuyPapka", &canvas);
  translate(makeLabel(scene, cars, "ChooseCar", "Choose your car",
                      {kTop, {0.0f, -155.0f}, {600.0f, 60.0f}}, 40.0f),
            "CHOOSE_CAR");
  addPaintButtons(scene, cars, menu, bodies);
  // The scene opens with the choice of a character, so the whole car group waits. Its children are
  // hidden with it and need no switch of their own here.
  cars.setActive(false);
  menu.CarsBuyPapka = &cars;
}

// One pair of arrows serves both phases, while the choosing button is doubled: one for the
// character and one for the car. The two stand at the same place with the same size, so only one
// of them may be active at a time.
void addSteppingButtons(Scene& scene, GameObject& canvas, game::SelectionMenu& menu) {
  // Either side of the choosing button, under the thumbs and clear of the paints.
  makeButton(scene, canvas, "PreviousButton", "<", {kBottom, {-260.0f, 70.0f}, {96.0f, 96.0f}},
             menu, "previusButton");
  makeButton(scene, canvas, "NextButton", ">", {kBottom, {260.0f, 70.0f}, {96.0f, 96.0f}}, menu,
             "nextButton");
  menu.selectPersonButton =
      &makeButton(scene, canvas, "SelectPersonButton", "Select",
                  {kBottom, {0.0f, 70.0f}, {300.0f, kTouchSide}}, menu, "peopleChoose");
  translateCaption(*menu.selectPersonButton, "SELECT");
  ui::Button& selectCar =
      makeButton(scene, canvas, "SelectCarButton", "Drive",
                 {kBottom, {0.0f, 70.0f}, {300.0f, kTouchSide}}, menu, "SelectCar");
  translateCaption(selectCar, "DRIVE");
  // Hidden at the start to match the character phase; left active, it would lie over the Select
  // button.
  selectCar.gameObject().setActive(false);
  menu.selectCarButton = &selectCar;
}

void addLoadingPanel(Scene& scene, GameObject& canvas, game::SelectionMenu& menu) {
  ui::Image& panel = makeFullScreenImage(scene, canvas, "LoadingPanel", "loading_background");
  // Taps are caught by the panel while the city loads, so the buttons beneath it cannot be
  // pressed.
  panel.catchesPointers = true;
  raiseOverCanvas(panel.gameObject());
  panel.preserveAspect = true;
  GameObject& object = panel.gameObject();
  translate(makeLabel(scene, object, "LoadingTitle", "Loading the city...",
                      {kCentre, {0.0f, 80.0f}, {600.0f, 60.0f}}, 40.0f),
            "LOADING_CITY");
  // The bar grows to the right from its left end, to 2.438 times this width when full.
  ui::Image& bar = makeImage(scene, object, "LoadingBarFill", "loading_bar",
                             {kCentre, {-144.0f, 0.0f}, {200.0f, 28.0f}});
  // With the pivot at the left end, the x of -144 is where the bar begins and not its middle: at
  // its own width of 200 it reaches to 56. A centred pivot would make it grow both ways.
  bar.layout.pivot = {0.0f, 0.5f};
  ui::TextLabel& percent =
      makeLabel(scene, object, "LoadingPercent", "0 %", {kCentre, {0.0f, -60.0f}, {200.0f, 48.0f}});
  // The component is placed on the panel's own object and is given the bar and the percentage
  // label it has to update.
  auto& loading = object.add<game::LoadingBar>();
  loading.loadingBar = &bar;
  loading.loadingCurrent = &percent;
  loading.LoadingSpeed = 50.0f;
  object.setActive(false);
  menu.LoadingPanel = &object;
}

void addShop(Scene& scene, GameObject& canvas) {
  // The Back and Shop buttons and the shop's Close button are bound to this separate component and
  // not to the selection menu.
  auto& buttons = scene.create("SelectMenuButton").add<game::SelectMenuButton>();
  translateCaption(
      makeButton(scene, canvas, "BackButton", "Back",
                 {kTopLeft, {120.0f, -60.0f}, {200.0f, kTouchSide}}, buttons, "goToMMM"),
      "BACK");
  translateCaption(
      makeButton(scene, canvas, "ShopButton", "Shop",
                 {kTopLeft, {340.0f, -60.0f}, {200.0f, kTouchSide}}, buttons, "openShoppanel"),
      "SHOP");
  ui::Image& panel =
      makeModalPanel(scene, canvas, "ShopPanel", {kCentre, {0.0f, 0.0f}, {700.0f, 440.0f}});
  translate(makeLabel(scene, panel.gameObject(), "ShopHint",
                      "Step to a locked item and buy it with money.",
                      {kCentre, {0.0f, 40.0f}, {640.0f, 130.0f}}),
            "SHOP_HINT_SELECTION");
  translateCaption(
      makeButton(scene, panel.gameObject(), "CloseShopButton", "Close",
                 {kCentre, {0.0f, -150.0f}, {240.0f, kTouchSide}}, buttons, "closeShopPanel"),
      "CLOSE");
  // This panel holds only a hint. The buying itself is done with the buttons that addBuySystem
  // puts in the phase groups.
  panel.gameObject().setActive(false);
  buttons.shopPanel = &panel.gameObject();
  buttons.inter = &scene.create("inter");
  buttons.rekCont = &scene.create("rekCont");
}

}  // namespace

void buildSelectionMenu(Scene& scene) {
  addGameMultiLang(scene);
  makeMainCamera(scene,
                 {{0.0f, 2.6f, -1.5f}, {12.0f, 0.0f, 0.0f}, 50.0f, true, {0.16f, 0.18f, 0.24f}});
  makeSun(scene, {45.0f, -35.0f, 0.0f}, 0.45f);
  GameObject& floor = scene.create("Floor");
  // The turntable is 0.1 tall and centred at height 0, so its underside is at -0.05, and the floor
  // is laid at that height.
  floor.setPosition({0.0f, -0.05f, 6.0f});
  addShape(floor, render::Shape::Plane, {40.0f, 1.0f, 40.0f}, {0.22f, 0.24f, 0.3f}, "checker");
  GameObject& canvas = makeCanvas(scene, "Canvas");
  auto& menu = scene.create("SelectionMenu").add<game::SelectionMenu>();
  // Kept in a local because both the models and the shop's roster come from it, which keeps their
  // order the same.
  const Cast cast = castForScene(scene);
  const std::vector<render::MeshRenderer*> bodies = addModels(scene, cast, menu);
  addPhaseGroups(scene, canvas, menu, bodies);
  addSteppingButtons(scene, canvas, menu);
  // Must come after the three calls above: it takes the models, the choosing buttons and the phase
  // groups from the menu as they are at this moment.
  addBuySystem(scene, canvas, menu, cast.roster());
  addShop(scene, canvas);
  makeWallet(scene, canvas);
  addLoadingPanel(scene, canvas, menu);
  addTurnPhoneNotice(scene);
}

}  // namespace bd::scenes
