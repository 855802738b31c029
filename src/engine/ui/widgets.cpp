#include "engine/ui/widgets.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace bd::ui {

Canvas* Widget::canvas() const {
  for (GameObject* o = &gameObject(); o != nullptr; o = o->parent()) {
    if (auto* found = o->get<Canvas>()) {
      return found;
    }
  }
  return nullptr;
}

bool Widget::visible() const {
  if (!enabled() || !gameObject().activeInHierarchy()) {
    return false;
  }
  const Canvas* c = canvas();
  return c == nullptr || c->enabled();
}

bool Button::usable() const {
  return interactable && enabled() && alive() && gameObject().activeInHierarchy();
}

void Button::press() {
  held = true;
  onPress.invoke();
}

void Button::release() {
  held = false;
  onRelease.invoke();
}

void Button::click() {
  onClick.invoke();
}

void Slider::setValue(float value) {
  const float clamped = std::clamp(value, minValue, maxValue);
  if (clamped == value_) {
    return;
  }
  value_ = clamped;
  onValueChanged.notify(value_);
}

void Dropdown::pick(int index) {
  value_ = index;
  onValueChanged.notify(value_);
}

}  // namespace bd::ui
