#include "scenes/city/plane_hud.h"

#include <string>

#include "scenes/localisation.h"
#include "scenes/ui_kit.h"

namespace bd::scenes {

namespace {

constexpr Vec2 kControlSize{100.0f, 90.0f};

struct ControlRow {
  const char* name;
  const char* caption;
  Place place;
  std::string_view pressed;
  std::string_view released;
};

// The left thumb steers where the walking stick was: turn left and right, nose up and down. The
// controller's "rotate up" lowers the nose, as a stick pushed forward does. The right thumb
// holds the throttle and the bank, above the weapon button and clear of the mini-map.
constexpr Place kNoseUp{kBottomLeft, {190.0f, 290.0f}, kControlSize};
constexpr Place kNoseDown{kBottomLeft, {190.0f, 70.0f}, kControlSize};
constexpr Place kLeftTurn{kBottomLeft, {80.0f, 180.0f}, kControlSize};
constexpr Place kRightTurn{kBottomLeft, {300.0f, 180.0f}, kControlSize};
constexpr Place kGasUp{kBottomRight, {-90.0f, 350.0f}, kControlSize};
constexpr Place kGasDown{kBottomRight, {-90.0f, 250.0f}, kControlSize};
constexpr Place kBankLeft{kBottomRight, {-350.0f, 240.0f}, kControlSize};
constexpr Place kBankRight{kBottomRight, {-230.0f, 240.0f}, kControlSize};
// A row under the score and the timer, clear of the mini-map on a 4:3 screen.
constexpr Vec2 kRowButton{125.0f, 56.0f};
constexpr Place kExitPlace{kTop, {-133.0f, -290.0f}, kRowButton};
constexpr Place kLandPlace{kTop, {0.0f, -290.0f}, kRowButton};
constexpr Place kTakeOffPlace{kTop, {133.0f, -290.0f}, kRowButton};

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
    hud.controls[k] = {&makeButton(scene, *hud.PlaneJoystick, row.name, row.caption, row.place),
                       row.pressed, row.released};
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
  hud.EnterMission = &makeHiddenButton(scene, canvas, "EnterMission", "PLANE_FLY",
                                       {kBottom, {-100.0f, 250.0f}, {180.0f, 64.0f}});
  hud.BuyPlane = &makeHiddenButton(scene, canvas, "BuyPlane", "PLANE_BUY",
                                   {kBottom, {125.0f, 250.0f}, {230.0f, 64.0f}});
  addCoin(scene, *hud.BuyPlane);
  hud.ExitMission = &makeHiddenButton(scene, canvas, "ExitMission", "PLANE_EXIT", kExitPlace);
  addScore(scene, canvas, hud);
  hud.PlaneJoystick = &scene.create("PlaneJoystick", &canvas);
  addControls(scene, hud);
  hud.PlaneJoystick->setActive(false);
  return hud;
}

}  // namespace bd::scenes
