#include "scenes/city/on_foot_hud.h"

#include <string>

#include "game/hud/disable_object.h"
#include "game/hud/disabler_ui.h"
#include "game/hud/icon_activiton.h"
#include "game/hud/ui_anim_two.h"
#include "scenes/art/game_sprites.h"
#include "scenes/localisation.h"
#include "scenes/sound/game_sounds.h"
#include "scenes/ui_kit.h"

namespace bd::scenes {

namespace {

// On a canvas of its own, which the plane mission switches off while the plane flies: its object
// stays active, as the car's seat keeps it whenever the player walks. The canvas is drawn first,
// under the rest of the interface, as the stick was when it shared the interface's canvas.
ui::Joystick& makeJoystick(Scene& scene, GameObject& canvas) {
  GameObject& object = scene.create("JoyStick", &canvas);
  object.add<ui::Canvas>().sortOrder = -1;
  auto& stick = object.add<ui::Joystick>();
  stick.layout = {kBottomLeft, {170.0f, 170.0f}, {240.0f, 240.0f}};
  return stick;
}

// The bar empties towards the left as life goes; its frame holds it and the heart, which stay.
ui::Image& makeLifeBar(Scene& scene, GameObject& canvas) {
  ui::Image& frame =
      makeImage(scene, canvas, "LifeFrame", "panel", {kTopLeft, {170.0f, -50.0f}, {270.0f, 40.0f}});
  frame.colour = {1, 1, 1, 0.8f};
  GameObject& inFrame = frame.gameObject();
  makeImage(scene, inFrame, "LifeHeart", "heart", {kTopLeft, {52.0f, -50.0f}, {40.0f, 40.0f}});
  ui::Image& bar = makeImage(scene, inFrame, "LifeBar", "life_bar",
                             {kTopLeft, {185.0f, -50.0f}, {210.0f, 22.0f}});
  bar.fillMethod = ui::FillMethod::Horizontal;
  return bar;
}

// The label is made with no text and gets its words from the translation key, then is switched
// off. Whoever shows it needs only to make its object active, not to set a text.
ui::TextLabel& hiddenLabel(Scene& scene, GameObject& canvas, std::string name, std::string key,
                           Place place, float fontSize) {
  ui::TextLabel& label = makeLabel(scene, canvas, std::move(name), "", place, fontSize);
  translate(label, std::move(key));
  label.gameObject().setActive(false);
  return label;
}

void addKeyCounter(Scene& scene, GameObject& canvas, OnFootHud& hud) {
  hud.keyCounter =
      &makeLabel(scene, canvas, "KeyCounter", "0 / 10", {kTop, {20.0f, -40.0f}, {160.0f, 44.0f}});
  makeImage(scene, hud.keyCounter->gameObject(), "KeyIcon", "key",
            {kTop, {-70.0f, -40.0f}, {40.0f, 40.0f}});
  hud.keyCounter->gameObject().setActive(false);
  hud.allKeysFound = &hiddenLabel(scene, canvas, "AllKeysFound", "ALL_KEYS_FOUND",
                                  {kTop, {0.0f, -100.0f}, {400.0f, 56.0f}}, kSmallestText);
  hud.allKeysFound->colour = {1.0f, 0.85f, 0.2f, 1.0f};
  hud.allKeysFound->backdrop = kHintBackdrop;
}

// A short welcome line, up from the start; the message area gives it its place and its time.
void addWelcome(Scene& scene, GameObject& canvas, OnFootHud& hud) {
  hud.welcome =
      &makeLabel(scene, canvas, "Welcome", "", {kCentre, {0.0f, 165.0f}, {400.0f, 70.0f}});
  translate(*hud.welcome, "WELCOME_CITY");
}

// A panel of tips shown one at a time, above the stick, clear of the aim in the middle and of
// the ad buttons over it. A tap anywhere on it shows the next tip; the cross closes it.
void addTips(Scene& scene, GameObject& canvas, OnFootHud& hud) {
  GameObject& panel = scene.create("TipsPanel", &canvas);
  ui::Button& back = makePictureButton(scene, panel, "TipsBack", "panel",
                                       {kBottomLeft, {225.0f, 361.0f}, {410.0f, 138.0f}});
  back.image->colour = {1, 1, 1, 0.85f};
  back.clickSound = sound::kClick;
  auto& tips = panel.add<game::IconActiviton>();
  for (const char* key : {"TIP_WEAPON", "TIP_KEYS", "TIP_SAVE"}) {
    ui::TextLabel& tip = makeLabel(scene, back.gameObject(), key, "",
                                   {kBottomLeft, {180.0f, 361.0f}, {300.0f, 132.0f}});
    translate(tip, key);
    tip.gameObject().setActive(false);
    tips.icons.push_back(&tip.gameObject());
  }
  ui::bindOperation(back.onClick, tips, "hitButton");
  ui::TextLabel& more = makeLabel(scene, back.gameObject(), "NextTipMark", ">",
                                  {kBottomLeft, {384.0f, 318.0f}, {60.0f, 44.0f}}, 44.0f);
  more.colour = {1.0f, 0.85f, 0.2f, 1.0f};
  ui::Button& close = makeButton(scene, back.gameObject(), "CloseTips", "\u00d7",
                                 {kBottomLeft, {384.0f, 384.0f}, {88.0f, 88.0f}});
  close.caption->fontSize = 44.0f;
  ui::bindOperation(close.onClick, panel.add<game::DisableObject>(), "butof");
  hud.tipsPanel = &panel;
}

// A pulse over the weapon button.
void addAnimations(Scene& scene, ui::Button& weapon, OnFootHud& hud) {
  ui::Image& pulse =
      makeImage(scene, weapon.gameObject(), "WeaponHint", art::frameName(art::kTapHint, 0),
                {kBottomRight, {-110.0f, 110.0f}, {150.0f, 150.0f}});
  pulse.gameObject().add<game::UIAnimTwo>().sprites = art::frameNames(art::kTapHint);
  pulse.gameObject().add<game::DisablerUI>().timer = 10.0f;
  pulse.gameObject().add<game::DisableObject>();
  hud.weaponHint = &pulse.gameObject();
}

}  // namespace

OnFootHud makeOnFootHud(Scene& scene, GameObject& canvas) {
  OnFootHud hud;
  hud.canvas = &canvas;
  hud.joystick = &makeJoystick(scene, canvas);
  hud.lifeBar = &makeLifeBar(scene, canvas);
  hud.deathImage = &makeFullScreenImage(scene, canvas, "DeadLifePhoto", "death_tint");
  // The veil stretches to any screen; the skull on it keeps its shape.
  makeImage(scene, hud.deathImage->gameObject(), "DeadSkull", "skull",
            {kCentre, {0.0f, 0.0f}, {640.0f, 640.0f}})
      .preserveAspect = true;
  hud.deathImage->gameObject().setActive(false);
  hud.aim = &makeImage(scene, canvas, "Aim", "crosshair", {kCentre, {0.0f, 0.0f}, {90.0f, 90.0f}});
  hud.aim->gameObject().setActive(false);
  hud.weaponButton = &makePictureButton(scene, canvas, "Silah", "weapon_bomb",
                                        {kBottomRight, {-110.0f, 110.0f}, {130.0f, 130.0f}});
  hud.gunSlot = hud.weaponButton->image.get();
  hud.shootButton = &makePictureButton(scene, canvas, "ShootButton", "shoot",
                                       {kBottomRight, {-270.0f, 90.0f}, {140.0f, 140.0f}});
  hud.shootButton->gameObject().setActive(false);
  hud.mealButton = &makeButton(scene, canvas, "BuyMeal", "",
                               {kBottomRight, {-150.0f, 270.0f}, {260.0f, kTouchSide}});
  translateCaption(*hud.mealButton, "BUY_MEAL");
  addCoin(scene, *hud.mealButton);
  makeImage(scene, hud.mealButton->gameObject(), "MealIcon", "meal",
            {kBottomRight, {-320.0f, 270.0f}, {64.0f, 64.0f}});
  hud.mealButton->gameObject().setActive(false);
  hud.comeWithCar = &hiddenLabel(scene, canvas, "ComeWithCar", "COME_WITH_CAR",
                                 {kBottom, {0.0f, 250.0f}, {300.0f, 130.0f}}, kSmallestText);
  hud.comeWithCar->backdrop = kHintBackdrop;
  hud.mapFrame = &makeImage(scene, canvas, "MapFrame", "map_frame",
                            {kTopRight, {-141.0f, -175.0f}, {230.0f, 230.0f}});
  addKeyCounter(scene, canvas, hud);
  addWelcome(scene, canvas, hud);
  addTips(scene, canvas, hud);
  addAnimations(scene, *hud.weaponButton, hud);
  return hud;
}

}  // namespace bd::scenes
