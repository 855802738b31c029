#pragma once

#include <string_view>

#include "engine/core/ref.h"
#include "engine/math/math.h"

namespace bd {
class Scene;
class GameObject;
namespace input {
class Input;
}
}  // namespace bd

namespace bd::ui {

class Button;
enum class EventKind { Click, Press, Release };

// The interface's shared state: which object is selected and which button the pointer holds.
class UiSystem {
 public:
  GameObject* selected() const { return selected_.get(); }
  void select(GameObject* object) { selected_ = object; }

  // Presses, releases and clicks the button under the pointer, as a finger or mouse would.
  void routePointer(Scene& scene, const input::Input& input, int screenWidth, int screenHeight);

  // The topmost usable button under a screen point.
  static Button* buttonAt(const Scene& scene, Vec2 point, int screenWidth, int screenHeight);
  // The first usable button in scene order with `operation` bound to the given event.
  static Button* findBound(const Scene& scene, EventKind kind, std::string_view operation);

  // What a click by the player does: select, press, release, click.
  void click(Button& button);
  void press(Button& button);
  void release(Button& button);

 private:
  Ref<GameObject> selected_;
  Ref<Button> pointerButton_;
};

}  // namespace bd::ui
