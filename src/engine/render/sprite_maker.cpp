#include "engine/render/sprite_maker.h"

#include <algorithm>
#include <array>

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
    SpriteSpec{"dropdown_caret", 32, 32, 0.0f},
    SpriteSpec{"disc", 64, 64, 0.0f},
};

// No texture is ever made bigger than this, whatever is asked.
constexpr int kMaxSide = 4096;

void paintNamed(std::string_view name, PixelCanvas& canvas) {
  using painters::TimeOfDay;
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

std::span<const SpriteSpec> spriteSpecs() {
  return kSpecs;
}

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
  return kSpecs.front();
}

std::vector<uint8_t> makeSprite(std::string_view name, int width, int height) {
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
    return {};
  }
  PixelCanvas canvas(width, height);
  paintNamed(name, canvas);
  return canvas.bytes();
}

}  // namespace bd::render
