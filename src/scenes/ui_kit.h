#pragma once

#include <string>
#include <string_view>

#include "engine/core/scene.h"
#include "engine/ui/bind.h"
#include "engine/ui/widgets.h"

// Small builders for the menus' widgets, so each scene reads as its layout.
namespace bd::scenes {

// The points of the screen a widget is placed from, as fractions of its width and height.
inline constexpr Vec2 kBottomLeft{0.0f, 0.0f};
inline constexpr Vec2 kBottom{0.5f, 0.0f};
inline constexpr Vec2 kBottomRight{1.0f, 0.0f};
inline constexpr Vec2 kLeft{0.0f, 0.5f};
inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kRight{1.0f, 0.5f};
inline constexpr Vec2 kTopLeft{0.0f, 1.0f};
inline constexpr Vec2 kTop{0.5f, 1.0f};
inline constexpr Vec2 kTopRight{1.0f, 1.0f};

// Sizes that stay usable on the smallest phones (a screen 360 pixels tall in a browser): the
// short side of anything a finger presses (44 of the page's pixels, the common guideline), and
// the smallest text, whose capitals are then 11 pixels tall.
inline constexpr float kTouchSide = 88.0f;
inline constexpr float kSmallestText = 34.0f;
// The plate behind a hint, so that it reads over a bright sky.
inline constexpr ui::Colour kHintBackdrop{0.05f, 0.07f, 0.12f, 0.6f};

struct Place {
  Vec2 anchor{0.5f, 0.5f};
  Vec2 offset{0.0f};
  Vec2 size{240.0f, 56.0f};
};

GameObject& makeCanvas(Scene& scene, std::string name);
ui::Image& makeImage(Scene& scene, GameObject& parent, std::string name, std::string sprite,
                     Place place);
ui::Image& makeFullScreenImage(Scene& scene, GameObject& parent, std::string name,
                               std::string sprite);
// A button over the whole screen with nothing bound, on `object` beside its picture, so that
// taps stop there and never reach what lies beneath.
ui::Button& catchTaps(GameObject& object, ui::Image& picture);
// A panel that asks for an answer: its picture in its place, made modal (below). The panel's
// widgets go under the returned picture's object.
ui::Image& makeModalPanel(Scene& scene, GameObject& parent, std::string name, Place place);
ui::TextLabel& makeLabel(Scene& scene, GameObject& parent, std::string name, std::string text,
                         Place place, float fontSize = kSmallestText);
// Draws `object` and what it holds over the rest of the canvas it is on, whatever comes later.
void raiseOverCanvas(GameObject& object);
// A panel over a menu: drawn over the rest of its canvas with the screen behind it shaded, and a
// tap that misses its own controls presses nothing beneath.
void makeModal(ui::Image& panel);
// A small coin at the right end of a button whose caption is a price or an amount of money; the
// caption moves left to make room.
ui::Image& addCoin(Scene& scene, ui::Button& button);
// A button with its picture and its caption as a child label; a click plays the click sound.
ui::Button& makeButton(Scene& scene, GameObject& parent, std::string name, std::string caption,
                       Place place);
// A button that is its picture alone, with no caption (and no click sound).
ui::Button& makePictureButton(Scene& scene, GameObject& parent, std::string name,
                              std::string sprite, Place place);
// A button whose click runs `operation` of `target`.
ui::Button& makeButton(Scene& scene, GameObject& parent, std::string name, std::string caption,
                       Place place, Component& target, std::string_view operation);

}  // namespace bd::scenes
