#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace bd {
class Scene;
}

namespace bd::ui {

class Button;
class UiSystem;

// What a key that clicks does, such as the pause key: clicks, as the player would, the first
// usable on-screen button bound to the first of `operations` that has one. False when none has.
bool clickFirstBound(Scene& scene, UiSystem& ui, const std::vector<std::string>& operations);

// A key (or a pad control read as one) that holds the on-screen button whose press runs
// `operation`.
struct KeyHold {
  std::string key;
  std::string operation;

  // "key:Type.Operation"; nothing when there is no key or no operation.
  static std::optional<KeyHold> parse(const std::string& text);
};

// Keys that hold on-screen buttons as a finger would: a key going down presses the first usable
// button whose press is bound to its operation, and the button is released, running its release
// bindings, once every key holding it is up again. With no such button on screen a key does
// nothing here.
class HeldButtonKeys {
 public:
  explicit HeldButtonKeys(std::vector<KeyHold> holds) : holds_(std::move(holds)) {}

  void keyDown(Scene& scene, UiSystem& ui, const std::string& key);
  void keyUp(UiSystem& ui, const std::string& key);

 private:
  struct Held {
    Ref<Button> button;
    std::set<std::string> keys;
  };

  std::vector<KeyHold> holds_;
  std::map<std::string, Held> held_;  // by operation
};

}  // namespace bd::ui
