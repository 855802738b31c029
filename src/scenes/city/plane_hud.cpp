#include "scenes/city/plane_hud.h"

#include <string>

#include "scenes/localisation.h"
#include "scenes/ui_kit.h"

namespace bd::scenes {

namespace {

constexpr Vec2 kControlSize{100.0f, 90.0f};
constexpr float kArrowText = 44.0f;

struct ControlRow {
  const char* name;
  const char* caption;
  Place place;
  // Both names are views of string literals, which live as long as the program, so copying them
  // into PlaneHud leaves nothing dangling. A name built at run time would not last that way.
  std::string_view pressed;
  std::string_view released;
};

// The left thumb steers where the walking stick was: turn left and right, nose up and down. The
// controller's "rotate up" lowers the nose, as a stick pushed forward does. The right thumb
// holds the throttle and the bank, above the weapon button and clear of the mini-map.
constexpr Place kNoseUp{kBottomLeft, {190.0f, 280.0f}, kControlSize};
constexpr Place kNoseDown{kBottomLeft, {190.0f, 70.0f}, kControlSize};
constexpr Place kLeftTurn{kBottomLeft, {80.0f, 175.0f}, kControlSize};
constexpr Place kRightTurn{kBottomLeft, {300.0f, 175.0f}, kControlSize};
constexpr Place kGasUp{kBottomRight, {-90.0f, 350.0f}, kControlSize};
constexpr Place kGasDown{kBottomRight, {-90.0f, 250.0f}, kControlSize};
constexpr Place kBankLeft{kBottomRight, {-350.0f, 300.0f}, kControlSize};
constexpr Place kBankRight{kBottomRight, {-230.0f, 300.0f}, kControlSize};
// Leaving goes over the steering, under the ad buttons; landing and taking off go under the bank,
// beside the weapon button: the middle of the screen stays on the plane and the rings.
constexpr Place kExitPlace{kBottomLeft, {170.0f, 378.0f}, {320.0f, kTouchSide}};
constexpr Place kTakeOffPlace{kBottomRight, {-305.0f, 160.0f}, {190.0f, kTouchSide}};
constexpr Place kLandPlace{kBottomRight, {-305.0f, 60.0f}, {190.0f, kTouchSide}};

// The size must match PlaneHud::controls, since addControls writes to that array by this one's
// index. The captions are symbols, so they are set directly and not translated.
constexpr std::array<ControlRow, 8> kControls{{
    {"PlaneLeft", "\u2190", kLeftTurn, "PlaneLeftPressed", "PlaneLeftReleased"},
    {"PlaneRight", "\u2192", kRightTurn, "PlaneRightPressed", "PlaneRightReleased"},
    {"PlaneNoseUp", "\u2191", kNoseUp, "rotateDownPressed", "rotateDownReleased"},
    {"PlaneNoseDown", "\u2193", kNoseDown, "rotateUpPressed", "rotateUpReleased"},
    {"PlaneGasForward", "+", kGasUp, "PlaneGasForwardPressed", "PlaneGasForwardReleased"},
    {"PlaneGasBack", "\u2212", kGasDown, "PlaneGasBackPressed", "PlaneGasBackReleased"},
    {"PlaneBankLeft", "\u00ab", kBankLeft, "rotateLeftPressed", "rotateLeftReleased"},
    {"PlaneBankRight", "\u00bb", kBankRight, "rotateRightPressed", "rotateRightReleased"},
}};

ui::Button& translatedButton(Scene& scene, GameObject& parent, std::string name, std::string key,
                             Place place) {
  ui::Button& button = makeButton(scene, parent, std::move(name), "", place);
  translateCaption(button, std::move(key));
  return button;
}

void addControls(Scene& scene, PlaneHud& hud) {
  for (size_t k = 0; k < kControls.size(); ++k) {
    const ControlRow& row = kControls[k];
    ui::Button& button = makeButton(scene, *hud.PlaneJoystick, row.name, row.caption, row.place);
    button.caption->fontSize = kArrowText;
    hud.controls[k] = {&button, row.pressed, row.released};
  }
  hud.land = &translatedButton(scene, *hud.PlaneJoystick, "PlaneLand", "PLANE_LAND", kLandPlace);
  hud.takeOff =
      &translatedButton(scene, *hud.PlaneJoystick, "PlaneTakeOff", "PLANE_TAKE_OFF", kTakeOffPlace);
  // Written by the controller every frame, so it carries no translation.
  hud.Timer = &makeLabel(scene, *hud.PlaneJoystick, "PlaneLapTimer", "",
                         {kTop, {0.0f, -230.0f}, {300.0f, 50.0f}}, 40.0f);
}

// The score's caption hangs under its label, so it shows and hides with it.
void addScore(Scene& scene, GameObject& canvas, PlaneHud& hud) {
  hud.UcakText =
      &makeLabel(scene, canvas, "UcakText", "0", {kTop, {70.0f, -175.0f}, {160.0f, 56.0f}}, 48.0f);
  hud.UcakText->colour = {1.0f, 0.85f, 0.2f, 1.0f};
  ui::TextLabel& caption = makeLabel(scene, hud.UcakText->gameObject(), "UcakScoreCaption", "",
                                     {kTop, {-70.0f, -175.0f}, {160.0f, 56.0f}}, 36.0f);
  translate(caption, "PLANE_SCORE");
  hud.UcakText->gameObject().setActive(false);
}

}  // namespace

PlaneHud makePlaneHud(Scene& scene, GameObject& canvas) {
  PlaneHud hud;
  // One over the other on the right, where the car's and the jetpack's get-in buttons are.
  hud.EnterMission = &makeHiddenButton(scene, canvas, "EnterMission", "PLANE_FLY",
                                       {kRight, {-190.0f, -30.0f}, {320.0f, kTouchSide}});
  hud.BuyPlane = &makeHiddenButton(scene, canvas, "BuyPlane", "PLANE_BUY",
                                   {kRight, {-190.0f, -128.0f}, {320.0f, kTouchSide}});
  addCoin(scene, *hud.BuyPlane);
  hud.ExitMission = &makeHiddenButton(scene, canvas, "ExitMission", "PLANE_EXIT", kExitPlace);
  addScore(scene, canvas, hud);
  hud.PlaneJoystick = &scene.create("PlaneJoystick", &canvas);
  addControls(scene, hud);
  hud.PlaneJoystick->setActive(false);
  return hud;
}

}  // namespace bd::scenes
