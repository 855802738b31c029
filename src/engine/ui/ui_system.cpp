#include "engine/ui/ui_system.h"

#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/ui/widgets.h"

namespace bd::ui {

namespace {

const UiEvent& eventOf(const Button& button, EventKind kind) {
  switch (kind) {
    case EventKind::Press:
      return button.onPress;
    case EventKind::Release:
      return button.onRelease;
    case EventKind::Click:
      break;
  }
  return button.onClick;
}

}  // namespace

void UiSystem::routePointer(Scene& scene, const input::Input& input, int screenWidth,
                            int screenHeight) {
  const Vec2 at = input.pointerPosition();
  if (input.buttonDown(input::kFire1)) {
    if (Button* hit = buttonAt(scene, at, screenWidth, screenHeight)) {
      pointerButton_ = hit;
      press(*hit);
    }
  }
  if (input.buttonUp(input::kFire1)) {
    if (Button* held = pointerButton_.get()) {
      pointerButton_ = nullptr;
      release(*held);
      if (held->usable() && held->layout.screenRect(screenWidth, screenHeight).contains(at)) {
        held->click();
      }
    }
  }
}

Button* UiSystem::buttonAt(const Scene& scene, Vec2 point, int screenWidth, int screenHeight) {
  Button* topmost = nullptr;
  // Later objects draw over earlier ones, so the last hit in scene order is on top.
  for (GameObject* object : scene.inSceneOrder()) {
    Button* button = object->get<Button>();
    if (button != nullptr && button->usable() && button->visible() &&
        button->layout.screenRect(screenWidth, screenHeight).contains(point)) {
      topmost = button;
    }
  }
  return topmost;
}

Button* UiSystem::findBound(const Scene& scene, EventKind kind, std::string_view operation) {
  for (GameObject* object : scene.inSceneOrder()) {
    for (const auto& component : object->components()) {
      auto* button = dynamic_cast<Button*>(component.get());
      if (button != nullptr && button->usable() && eventOf(*button, kind).has(operation)) {
        return button;
      }
    }
  }
  return nullptr;
}

void UiSystem::click(Button& button) {
  Ref<Button> clicked = &button;
  select(&button.gameObject());
  button.press();
  if (clicked) {
    clicked->release();
  }
  if (clicked) {
    clicked->click();
  }
}

void UiSystem::press(Button& button) {
  select(&button.gameObject());
  button.press();
}

void UiSystem::release(Button& button) {
  button.release();
}

}  // namespace bd::ui
