#pragma once

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace bd::ui {

struct Rect {
  Vec2 min{0.0f};
  Vec2 max{0.0f};
  bool contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  Vec2 centre() const { return (min + max) * 0.5f; }
};

// The interface is laid out in units of a screen 720 tall, so that it looks the same on any
// screen: a unit is the screen's height in pixels over 720, times the player's own scale.
inline constexpr float kReferenceHeight = 720.0f;
inline float pixelsPerUnit(int screenHeight, float userScale) {
  return static_cast<float>(screenHeight) / kReferenceHeight * userScale;
}

// Where a widget sits on screen, from the bottom left: its centre is the anchor point (a fraction
// of the screen, so (1, 1) is the top right corner) moved by `offset`. Offset and size are in
// units (see pixelsPerUnit).
struct Layout {
  Vec2 anchor{0.5f, 0.5f};
  Vec2 offset{0.0f};
  Vec2 size{160.0f, 48.0f};
  bool fillScreen = false;  // covers the whole screen whatever its size
  // The point of the rectangle, as a fraction of its size, that stays put when the widget's
  // object is scaled (a bar that grows to the right keeps x = 0).
  Vec2 pivot{0.5f, 0.5f};

  Rect screenRect(int screenWidth, int screenHeight, float userScale = 1.0f) const {
    if (fillScreen) {
      return {Vec2(0.0f), Vec2(static_cast<float>(screenWidth), static_cast<float>(screenHeight))};
    }
    const float unit = pixelsPerUnit(screenHeight, userScale);
    const Vec2 centre =
        anchor * Vec2(static_cast<float>(screenWidth), static_cast<float>(screenHeight)) +
        offset * unit;
    return {centre - size * (0.5f * unit), centre + size * (0.5f * unit)};
  }
};

class Canvas;

// Base of the interface widgets: a layout and the canvas it is drawn on.
class Widget : public Component {
 public:
  Layout layout;
  // Where the widget is drawn and hit: its layout, scaled by its object's scale about the pivot.
  Rect screenRect(int screenWidth, int screenHeight) const;
  // Pixels of one layout unit on a screen this tall, the player's scale included.
  float pixelsPerUnit(int screenHeight) const;
  // The nearest canvas at or above this widget's object, or null.
  Canvas* canvas() const;
  // Shown: the widget is enabled on an active object, under an enabled canvas.
  bool visible() const;
  static void describe(TypeBuilder<Widget>& type);
};

}  // namespace bd::ui
