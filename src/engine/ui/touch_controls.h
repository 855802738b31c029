#pragma once

#include <string>

#include "engine/input/input.h"
#include "engine/ui/widgets.h"

namespace bd::ui {

// An on-screen stick. A pointer that goes down on its base drags the knob, and the knob's offset
// feeds two virtual axes while it is held.
class Joystick : public Widget {
 public:
  std::string horizontalAxis{input::kHorizontal};
  std::string verticalAxis{input::kVertical};
  Vec2 knob{0.0f};  // offset from the centre in travels, so it stays within the unit circle
  bool held = false;

  // How far the knob may go from the centre, in pixels: half the shorter side of the base.
  float travel(int screenWidth, int screenHeight) const;
  void grab(Vec2 at, int screenWidth, int screenHeight);
  void drag(Vec2 at, int screenWidth, int screenHeight);
  void letGo();
  static void describe(TypeBuilder<Joystick>& type);
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
};

// An on-screen steering wheel: turning it by dragging around its centre feeds one axis, full lock
// at `maxAngle` either way; once let go it turns back to the middle.
class SteeringWheel : public Widget {
 public:
  std::string horizontalAxis{input::kHorizontal};
  float maxAngle = 120.0f;     // degrees of turn for full steering
  float returnSpeed = 540.0f;  // degrees a second on the way back; 0 or less snaps back
  float angle = 0.0f;          // degrees, to the right (clockwise on screen) positive
  bool held = false;

  float steering() const;  // -1..1
  void grab(Vec2 at, int screenWidth, int screenHeight);
  void drag(Vec2 at, int screenWidth, int screenHeight);
  void letGo() { held = false; }
  static void describe(TypeBuilder<SteeringWheel>& type);
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  // Turns back towards the middle while no pointer holds it.
  void onFrame() override;

 private:
  float grabbedAt_ = 0.0f;  // the pointer's bearing from the centre at the last drag, degrees
  bool anchored_ = false;   // false until the pointer has been outside the hub since the grab
};

// A button that holds a virtual axis at `value` while it is held, such as steering left (-1) or
// right (+1).
class AxisButton : public Button {
 public:
  std::string axis{input::kHorizontal};
  float value = 1.0f;
  static void describe(TypeBuilder<AxisButton>& type);
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
};

}  // namespace bd::ui
