#include "scenes/city/jet_pack_hud.h"

#include <string>

#include "engine/ui/touch_controls.h"
#include "scenes/localisation.h"
#include "scenes/ui_kit.h"

namespace bd::scenes {

namespace {

constexpr ui::Colour kFuelColour{1.0f, 0.6f, 0.15f, 1.0f};

// Where the car's get-in and get-out buttons are: the car park and the airfield are far apart.
void addSeatButtons(Scene& scene, GameObject& canvas, JetPackHud& hud) {
  hud.getInJet = &makeHiddenButton(scene, canvas, "getInJet", "JET_IN",
                                   {kRight, {-150.0f, -40.0f}, {220.0f, kTouchSide}});
  hud.getOutJet = &makeHiddenButton(scene, canvas, "getOutJet", "JET_OUT",
                                    {kRight, {-150.0f, -40.0f}, {220.0f, kTouchSide}});
}

// Over the thrust button it feeds, which stands where the weapon button is while walking.
void addFuelAndThrust(Scene& scene, GameObject& canvas, JetPackHud& hud) {
  GameObject& bar = scene.create("JetBar", &canvas);
  ui::Image& frame = makeImage(scene, bar, "JetBarFrame", "panel",
                               {kBottomRight, {-200.0f, 225.0f}, {300.0f, 36.0f}});
  frame.colour = {1, 1, 1, 0.8f};
  hud.UIBar = &makeImage(scene, frame.gameObject(), "UIBar", "life_bar",
                         {kBottomRight, {-200.0f, 225.0f}, {270.0f, 20.0f}});
  hud.UIBar->fillMethod = ui::FillMethod::Horizontal;
  hud.UIBar->colour = kFuelColour;
  hud.thrust =
      &makeButton(scene, bar, "JetThrust", "", {kBottomRight, {-110.0f, 110.0f}, {150.0f, 150.0f}});
  translateCaption(*hud.thrust, "JET_THRUST");
  bar.setActive(false);
  hud.JetBar = &bar;
  hud.ireliJet = &makeHiddenButton(scene, canvas, "ireliJet", "JET_FORWARD",
                                   {kBottomRight, {-290.0f, 95.0f}, {160.0f, 110.0f}});
}

// Where the walking stick is while walking; the stick is switched off in flight.
GameObject& addTurnButton(Scene& scene, GameObject& canvas, const char* name, float value,
                          float x) {
  GameObject& object = scene.create(name, &canvas);
  auto& button = object.add<ui::AxisButton>();
  button.value = value;
  button.layout = {kBottomLeft, {x, 110.0f}, {140.0f, 140.0f}};
  object.setActive(false);
  return object;
}

}  // namespace

JetPackHud makeJetPackHud(Scene& scene, GameObject& canvas) {
  JetPackHud hud;
  addSeatButtons(scene, canvas, hud);
  addFuelAndThrust(scene, canvas, hud);
  hud.left = &addTurnButton(scene, canvas, "left", -1.0f, 100.0f);
  hud.Right = &addTurnButton(scene, canvas, "Right", 1.0f, 260.0f);
  hud.startJetMis = &makeHiddenButton(scene, canvas, "startJetMis", "JET_START",
                                      {kBottom, {0.0f, 360.0f}, {260.0f, kTouchSide}});
  return hud;
}

}  // namespace bd::scenes
