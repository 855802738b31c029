#pragma once

#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"

namespace bd {
class Component;
class Scene;
class GameObject;
namespace input {
class Input;
struct Pointer;
}  // namespace input
}  // namespace bd

namespace bd::ui {

class Button;
class Canvas;
class Dropdown;
class Widget;
enum class EventKind { Click, Press, Release };

// The interface's shared state: which object is selected, what each pointer holds and which
// dropdown is open.
class UiSystem {
 public:
  // The player's size of the interface over the usual one (the setting ui.scale).
  float scale() const { return scale_; }
  void setScale(float scale) { scale_ = scale; }

  GameObject* selected() const { return selected_.get(); }
  void select(GameObject* object) { selected_ = object; }

  // Routes every pointer of the frame as fingers or a mouse would: each presses the topmost
  // usable control under it and lets go of it when lifted (a button clicks when lifted over
  // itself), so several pointers can hold several controls at once. Then the held on-screen
  // controls feed their axes for this frame. A pointer that goes down on no control, and on no
  // picture that catches taps, is left to look about.
  void routePointer(Scene& scene, input::Input& input, int screenWidth, int screenHeight);

  // The topmost usable button under a screen point; none where a picture that catches taps
  // covers it.
  static Button* buttonAt(const Scene& scene, Vec2 point, int screenWidth, int screenHeight);
  // The topmost control (button, stick, wheel, slider or dropdown) a pointer can take there, as
  // buttonAt finds buttons.
  static Widget* controlAt(const Scene& scene, Vec2 point, int screenWidth, int screenHeight);
  // True where a picture that catches taps is on top of every control.
  static bool caughtAt(const Scene& scene, Vec2 point, int screenWidth, int screenHeight);
  // The first usable button in scene order with `operation` bound to the given event.
  static Button* findBound(const Scene& scene, EventKind kind, std::string_view operation);

  // Kept by the canvases and the controls that feed axes as they are switched on and off, so
  // that a frame finds them without looking through the whole scene. In the order they were
  // switched on.
  void switchedOn(Canvas& canvas);
  void switchedOff(Canvas& canvas);
  const std::vector<Canvas*>& canvasesOn() const { return canvases_; }
  void switchedOn(Widget& control);
  void switchedOff(Widget& control);

  // What a click by the player does: select, press, release, click.
  void click(Button& button);
  void press(Button& button);
  void release(Button& button);

  // The dropdown whose list is showing, if it is still visible.
  Dropdown* openDropdown() const;
  void open(Dropdown& dropdown);
  void closeDropdown();

 private:
  enum class HoldKind { Button, Joystick, Wheel, Slider, DropdownBox, DropdownOption, Dismiss };
  struct Hold {
    int pointer = 0;
    HoldKind kind = HoldKind::Dismiss;
    Ref<Component> target;
    int option = -1;
  };
  struct Screen {
    int width;
    int height;
  };

  void pointerWentDown(Scene& scene, input::Input& input, const input::Pointer& pointer,
                       Screen screen);
  bool holdOpenList(const input::Pointer& pointer, Screen screen);
  void holdControl(Widget& control, const input::Pointer& pointer, Screen screen);
  void pointerMoved(const Hold& hold, Vec2 at, Screen screen);
  void pointerLifted(const Hold& hold, Vec2 at, Screen screen);
  Hold* holdOf(int pointer);
  void feedControls(input::Input& input) const;

  Ref<GameObject> selected_;
  std::vector<Hold> holds_;
  Ref<Dropdown> open_;
  std::vector<Canvas*> canvases_;
  std::vector<Widget*> controls_;
  float scale_ = 1.0f;
};

}  // namespace bd::ui
