/*
 * Lists the recipes for the game's sprites: a name, a size in pixels, a nine-slice border and the
 * painter that draws it. Still pictures are added one by one, while an animation becomes one
 * recipe per frame. The frame names come from a single function, so the names registered here and
 * the lists that frameNames hands out cannot drift apart.
 */
#include "scenes/art/game_sprites.h"

#include "scenes/art/painters.h"

namespace bd::scenes::art {

namespace {

// Nine-sliced frames keep their rounded corners however they are stretched.
void addFramesAndIcons(render::SpriteRecipes& sprites) {
  // The fourth value is the border left unstretched: 22 on a 128 by 64 button leaves a middle of
  // 84 by 20 to stretch. It has to stay under half the shorter side, and 0 means the picture is
  // not sliced.
  sprites.add({"button", 128, 64, 22.0f, button});
  sprites.add({"panel", 128, 128, 30.0f, panel});
  sprites.add({"coin", 128, 128, 0.0f, coin});
  sprites.add({"lock", 128, 128, 0.0f, lock});
  sprites.add({"loading_bar", 128, 32, 14.0f, loadingBar});
}

void addBackdrops(render::SpriteRecipes& sprites) {
  // cityMenu also needs the time of day, so a small lambda fixes it and leaves the one-argument
  // painter that a recipe takes.
  sprites.add(
      {"menu_city_day", 512, 288, 0.0f, [](PixelCanvas& c) { cityMenu(c, TimeOfDay::Day); }});
  sprites.add(
      {"menu_city_dusk", 512, 288, 0.0f, [](PixelCanvas& c) { cityMenu(c, TimeOfDay::Dusk); }});
  sprites.add(
      {"menu_city_night", 512, 288, 0.0f, [](PixelCanvas& c) { cityMenu(c, TimeOfDay::Night); }});
  sprites.add({"loading_background", 512, 288, 0.0f, loadingBackground});
}

void addCityControls(render::SpriteRecipes& sprites) {
  sprites.add({"weapon_bomb", 128, 128, 0.0f, weaponBomb});
  sprites.add({"weapon_fist", 128, 128, 0.0f, weaponFist});
  sprites.add({"weapon_pistol", 128, 128, 0.0f, weaponPistol});
  sprites.add({"crosshair", 128, 128, 0.0f, crosshair});
  sprites.add({"life_bar", 128, 32, 14.0f, lifeBar});
  sprites.add({"heart", 64, 64, 0.0f, heart});
  sprites.add({"death_tint", 16, 16, 0.0f, deathTint});
  sprites.add({"skull", 256, 256, 0.0f, skull});
  sprites.add({"key", 64, 64, 0.0f, keyIcon});
  sprites.add({"meal", 128, 128, 0.0f, meal});
  sprites.add({"shoot", 128, 128, 0.0f, shootButton});
  sprites.add({"map_frame", 256, 256, 0.0f, mapFrame});
  sprites.add({"waypoint", 96, 96, 0.0f, waypoint});
}

void addDrivingControls(render::SpriteRecipes& sprites) {
  sprites.add({"pedal_gas", 96, 160, 0.0f, gasPedal});
  sprites.add({"pedal_brake", 96, 160, 0.0f, brakePedal});
  sprites.add({"drive_forward", 128, 128, 0.0f, driveForward});
  sprites.add({"drive_reverse", 128, 128, 0.0f, driveReverse});
  sprites.add({"speed_dial", 256, 256, 0.0f, speedDial});
  sprites.add({"speed_needle", 64, 256, 0.0f, speedNeedle});
  sprites.add({"car_exit", 128, 128, 0.0f, carExit});
  sprites.add({"car_enter", 128, 128, 0.0f, carEnter});
  sprites.add({"car_camera", 128, 128, 0.0f, carCamera});
  sprites.add({"car_upright", 128, 128, 0.0f, carUpright});
  sprites.add({"car_repair", 128, 128, 0.0f, carRepair});
  sprites.add({"nitro", 128, 128, 0.0f, nitro});
}

using FramePainter = void (*)(PixelCanvas&, int frame, int frames);

// The lambda copies the painter, the frame and the frame count, so a recipe can be painted after
// this loop and its arguments are gone.
void addAnimation(render::SpriteRecipes& sprites, const SpriteAnimation& animation,
                  FramePainter paint) {
  for (int frame = 0; frame < animation.frames; ++frame) {
    sprites.add(
        {frameName(animation, frame), 64, 64, 0.0f,
         [paint, frame, frames = animation.frames](PixelCanvas& c) { paint(c, frame, frames); }});
  }
}

}  // namespace

// The number is not padded: "coin_spin_" gives coin_spin_0 up to coin_spin_17, so sorting the
// names as text would put frame 10 before frame 2.
std::string frameName(const SpriteAnimation& animation, int frame) {
  return std::string(animation.prefix) + std::to_string(frame);
}

// The names come in playing order; an animation with no frames gives an empty list.
std::vector<std::string> frameNames(const SpriteAnimation& animation) {
  std::vector<std::string> names;
  for (int frame = 0; frame < animation.frames; ++frame) {
    names.push_back(frameName(animation, frame));
  }
  return names;
}

void addGameSprites(render::SpriteRecipes& sprites) {
  addFramesAndIcons(sprites);
  addBackdrops(sprites);
  addCityControls(sprites);
  addDrivingControls(sprites);
  addAnimation(sprites, kCoinSpin, coinSpin);
  addAnimation(sprites, kTapHint, tapHint);
}

}  // namespace bd::scenes::art
