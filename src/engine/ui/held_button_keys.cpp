/*
 * Lets keys work on-screen buttons. A key going down finds the button bound to its operation
 * through UiSystem::findBound and presses it. held_ keeps, for each operation, that button and the
 * keys down on it, so keyUp needs no scene and releases the button when the last key leaves.
 */
#include "engine/ui/held_button_keys.h"

#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"

namespace bd::ui {

bool clickFirstBound(Scene& scene, UiSystem& ui, const std::vector<std::string>& operations) {
  for (const std::string& operation : operations) {
    if (Button* button = UiSystem::findBound(scene, EventKind::Click, operation)) {
      ui.click(*button);
      return true;
    }
  }
  return false;
}

std::optional<KeyHold> KeyHold::parse(const std::string& text) {
  // The first colon splits the text: "a:T.Op" gives key "a" and operation "T.Op", while ":T.Op"
  // and "a:" give nothing.
  const size_t colon = text.find(':');
  if (colon == std::string::npos || colon == 0 || colon + 1 == text.size()) {
    return std::nullopt;
  }
  return KeyHold{text.substr(0, colon), text.substr(colon + 1)};
}

void HeldButtonKeys::keyDown(Scene& scene, UiSystem& ui, const std::string& key) {
  for (const KeyHold& hold : holds_) {
    if (hold.key != key) {
      continue;
    }
    Held& held = held_[hold.operation];
    if (!held.button) {
      held.keys.clear();  // the button went with its scene
    }
    if (!held.keys.empty()) {
      held.keys.insert(key);  // a second key on a button already down adds no press
      continue;
    }
    Button* button = UiSystem::findBound(scene, EventKind::Press, hold.operation);
    if (button == nullptr) {
      continue;
    }
    held.button = button;
    held.keys.insert(key);
    ui.press(*button);
  }
}

void HeldButtonKeys::keyUp(UiSystem& ui, const std::string& key) {
  for (auto& [operation, held] : held_) {
    if (held.keys.erase(key) == 0 || !held.keys.empty()) {
      continue;
    }
    // Released even when hidden meanwhile, so that what it holds lets go.
    if (Button* button = held.button.get()) {
      // Forgotten before its release bindings run, so the next key down looks the button up
      // afresh.
      held.button = nullptr;
      ui.release(*button);
    }
  }
}

}  // namespace bd::ui
