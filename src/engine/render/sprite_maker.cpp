/*
 * Turns a sprite name and a size into RGBA bytes that are painted in code. A constant table pairs
 * each known name with the size and stretch margin it is made with, and the lookups scan it from
 * the top. makeSprite never reads that table: it checks the size it is given, creates a canvas,
 * lets paintNamed pick the painter by name and returns the canvas's bytes. A new sprite therefore
 * needs both a table row and an entry in the painting code, since a row alone counts as known yet
 * comes out as the plain rounded frame.
 */
#include "engine/render/sprite_maker.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "engine/render/sprite_painters.h"

namespace bd::render {

namespace {

// "dropdown_caret" and "disc" are the interface's own parts; the rest are the scenes' names.
constexpr std::array kSpecs = {
    SpriteSpec{kDefaultSprite, 64, 64, 14.0f},
    SpriteSpec{"button", 128, 64, 22.0f},
    SpriteSpec{"panel", 128, 128, 30.0f},
    SpriteSpec{"coin", 128, 128, 0.0f},
    SpriteSpec{"lock", 128, 128, 0.0f},
    SpriteSpec{"joystick_base", 256, 256, 0.0f},
    SpriteSpec{"joystick_knob", 128, 128, 0.0f},
    SpriteSpec{"wheel", 256, 256, 0.0f},
    SpriteSpec{"arrow_left", 128, 128, 0.0f},
    SpriteSpec{"arrow_right", 128, 128, 0.0f},
    SpriteSpec{"loading_bar", 128, 32, 14.0f},
    SpriteSpec{"menu_city_day", 512, 288, 0.0f},
    SpriteSpec{"menu_city_dusk", 512, 288, 0.0f},
    SpriteSpec{"menu_city_night", 512, 288, 0.0f},
    SpriteSpec{"loading_background", 512, 288, 0.0f},
    SpriteSpec{"weapon_bomb", 128, 128, 0.0f},
    SpriteSpec{"weapon_fist", 128, 128, 0.0f},
    SpriteSpec{"weapon_pistol", 128, 128, 0.0f},
    SpriteSpec{"crosshair", 128, 128, 0.0f},
    SpriteSpec{"life_bar", 128, 32, 14.0f},
    SpriteSpec{"heart", 64, 64, 0.0f},
    SpriteSpec{"skull", 256, 256, 0.0f},
    SpriteSpec{"key", 64, 64, 0.0f},
    SpriteSpec{"meal", 128, 128, 0.0f},
    SpriteSpec{"shoot", 128, 128, 0.0f},
    SpriteSpec{"map_frame", 256, 256, 0.0f},
    SpriteSpec{"coin_spin_0", 64, 64, 0.0f},
    SpriteSpec{"coin_spin_1", 64, 64, 0.0f},
    SpriteSpec{"coin_spin_2", 64, 64, 0.0f},
    SpriteSpec{"coin_spin_3", 64, 64, 0.0f},
    SpriteSpec{"coin_spin_4", 64, 64, 0.0f},
    SpriteSpec{"coin_spin_5", 64, 64, 0.0f},
    SpriteSpec{"coin_spin_6", 64, 64, 0.0f},
    SpriteSpec{"coin_spin_7", 64, 64, 0.0f},
    SpriteSpec{"coin_spin_8", 64, 64, 0.0f},
    SpriteSpec{"coin_spin_9", 64, 64, 0.0f},
    SpriteSpec{"coin_spin_10", 64, 64, 0.0f},
    SpriteSpec{"coin_spin_11", 64, 64, 0.0f},
    SpriteSpec{"coin_spin_12", 64, 64, 0.0f},
    SpriteSpec{"coin_spin_13", 64, 64, 0.0f},
    SpriteSpec{"coin_spin_14", 64, 64, 0.0f},
    SpriteSpec{"coin_spin_15", 64, 64, 0.0f},
    SpriteSpec{"coin_spin_16", 64, 64, 0.0f},
    SpriteSpec{"coin_spin_17", 64, 64, 0.0f},
    SpriteSpec{"tap_hint_0", 64, 64, 0.0f},
    SpriteSpec{"tap_hint_1", 64, 64, 0.0f},
    SpriteSpec{"tap_hint_2", 64, 64, 0.0f},
    SpriteSpec{"tap_hint_3", 64, 64, 0.0f},
    SpriteSpec{"tap_hint_4", 64, 64, 0.0f},
    SpriteSpec{"tap_hint_5", 64, 64, 0.0f},
    SpriteSpec{"tap_hint_6", 64, 64, 0.0f},
    SpriteSpec{"tap_hint_7", 64, 64, 0.0f},
    SpriteSpec{"tap_hint_8", 64, 64, 0.0f},
    SpriteSpec{"tap_hint_9", 64, 64, 0.0f},
    SpriteSpec{"tap_hint_10", 64, 64, 0.0f},
    SpriteSpec{"dropdown_caret", 32, 32, 0.0f},
    SpriteSpec{"disc", 64, 64, 0.0f},
};

// No texture is ever made bigger than this, whatever is asked.
constexpr int kMaxSide = 4096;
// These counts have to agree with the numbered rows of kSpecs, 0 to 17 here and 0 to 10 below. A
// row numbered past its count would fail frameOf and be painted as the default frame.
constexpr int kCoinSpinFrames = 18;
constexpr int kTapHintFrames = 11;

// The frame number of an animation frame's name ("coin_spin_7" with the prefix "coin_spin_"), or
// -1 when the name is not one of that animation's frames.
int frameOf(std::string_view name, std::string_view prefix, int frames) {
  // This test must come first, because substr throws when the prefix is longer than the name.
  if (!name.starts_with(prefix)) {
    return -1;
  }
  int frame = 0;
  const std::string_view digits = name.substr(prefix.size());
  // from_chars throws nothing: missing digits and a number too big for an int both come back
  // through error.
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), frame);
  // The parse must use up the whole rest of the name. "coin_spin_7x" reads 7 but stops at the x,
  // so it is refused.
  const bool whole = error == std::errc{} && end == digits.data() + digits.size();
  // A minus sign is accepted by from_chars, hence the lower bound. With 18 frames "coin_spin_17"
  // gives 17, while "coin_spin_18" and "coin_spin_-1" give -1.
  return whole && frame >= 0 && frame < frames ? frame : -1;
}

// The city's controls and pickups; false when the name is none of them.
bool paintHud(std::string_view name, PixelCanvas& canvas) {
  using Painter = void (*)(PixelCanvas&);
  static constexpr std::pair<std::string_view, Painter> kHud[] = {
      {"weapon_bomb", painters::weaponBomb},
      {"weapon_fist", painters::weaponFist},
      {"weapon_pistol", painters::weaponPistol},
      {"crosshair", painters::crosshair},
      {"life_bar", painters::lifeBar},
      {"heart", painters::heart},
      {"skull", painters::skull},
      {"key", painters::keyIcon},
      {"meal", painters::meal},
      {"shoot", painters::shootButton},
      {"map_frame", painters::mapFrame},
  };
  // Names are matched whole here; the numbered animation names are left to the prefix checks after
  // the loop.
  for (const auto& [known, painter] : kHud) {
    if (name == known) {
      painter(canvas);
      return true;
    }
  }
  // Frame 0 is a real frame, so the test is for 0 or more and only -1 moves on to the next
  // animation.
  if (const int frame = frameOf(name, "coin_spin_", kCoinSpinFrames); frame >= 0) {
    painters::coinSpin(canvas, frame, kCoinSpinFrames);
    return true;
  }
  if (const int frame = frameOf(name, "tap_hint_", kTapHintFrames); frame >= 0) {
    painters::tapHint(canvas, frame, kTapHintFrames);
    return true;
  }
  return false;
}

// Tries the table of controls and the animations first, then the fixed names. The last branch
// takes whatever is left, "default" included, so no name leaves the canvas without a painter.
void paintNamed(std::string_view name, PixelCanvas& canvas) {
  using painters::TimeOfDay;
  if (paintHud(name, canvas)) {
    return;
  }
  if (name == "button") {
    painters::button(canvas);
  } else if (name == "panel") {
    painters::panel(canvas);
  } else if (name == "coin") {
    painters::coin(canvas);
  } else if (name == "lock") {
    painters::lock(canvas);
  } else if (name == "joystick_base") {
    painters::joystickBase(canvas);
  } else if (name == "joystick_knob") {
    painters::joystickKnob(canvas);
  } else if (name == "wheel") {
    painters::wheel(canvas);
  } else if (name == "arrow_left" || name == "arrow_right") {
    // One painter serves both arrows; the flag is true for the left one.
    painters::arrow(canvas, name == "arrow_left");
  } else if (name == "loading_bar") {
    painters::loadingBar(canvas);
  } else if (name == "menu_city_day") {
    painters::cityMenu(canvas, TimeOfDay::Day);
  } else if (name == "menu_city_dusk") {
    painters::cityMenu(canvas, TimeOfDay::Dusk);
  } else if (name == "menu_city_night") {
    painters::cityMenu(canvas, TimeOfDay::Night);
  } else if (name == "loading_background") {
    painters::loadingBackground(canvas);
  } else if (name == "dropdown_caret") {
    painters::caret(canvas);
  } else if (name == "disc") {
    painters::disc(canvas);
  } else {
    painters::roundedFrame(canvas);
  }
}

}  // namespace

// The span looks at a constant that lives as long as the program, so it can be kept.
std::span<const SpriteSpec> spriteSpecs() {
  return kSpecs;
}

// Answers true for "default" too, as it has its own row. specOf gives no sign of having fallen
// back, so a caller who needs to know asks here.
bool isKnownSprite(std::string_view name) {
  return std::any_of(kSpecs.begin(), kSpecs.end(),
                     [name](const SpriteSpec& s) { return s.name == name; });
}

const SpriteSpec& specOf(std::string_view name) {
  for (const SpriteSpec& spec : kSpecs) {
    if (spec.name == name) {
      return spec;
    }
  }
  // The fallback is whichever row stands first, so the default row must stay at the top of kSpecs.
  return kSpecs.front();
}

std::vector<uint8_t> makeSprite(std::string_view name, int width, int height) {
  // Checked before the canvas exists, because it takes four floats a pixel: 4096 by 4096 already
  // needs 256 MiB. A side of 4096 is still accepted, while 4097 gives an empty vector.
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
    return {};
  }
  PixelCanvas canvas(width, height);
  // The canvas starts with every channel at zero, so pixels the painter does not cover stay fully
  // transparent.
  paintNamed(name, canvas);
  return canvas.bytes();
}

}  // namespace bd::render
