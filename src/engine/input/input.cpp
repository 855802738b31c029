#include "engine/input/input.h"

#include <algorithm>
#include <cctype>

namespace bd::input {

namespace {

std::string lowerKey(std::string name) {
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name;
}

bool isFire(std::string_view name) {
  return name == kFire1;
}

}  // namespace

float Input::axis(std::string_view name) const {
  if (auto held = heldAxes_.find(name); held != heldAxes_.end()) {
    return held->second;
  }
  if (auto set = frameAxes_.find(name); set != frameAxes_.end()) {
    return set->second;
  }
  return 0.0f;
}

bool Input::button(std::string_view name) const {
  return isFire(name) && pointerHeld_;
}
bool Input::buttonDown(std::string_view name) const {
  return isFire(name) && fireDown_;
}
bool Input::buttonUp(std::string_view name) const {
  return isFire(name) && fireUp_;
}

bool Input::key(std::string_view name) const {
  const std::string key = lowerKey(std::string(name));
  return keysHeld_.contains(key) || queuedHeld_.contains(key);
}

bool Input::keyDown(std::string_view name) const {
  return keysDown_.contains(lowerKey(std::string(name)));
}

void Input::releaseAxis(std::string_view name) {
  if (auto held = heldAxes_.find(name); held != heldAxes_.end()) {
    heldAxes_.erase(held);
  }
}

void Input::queueKey(std::string name) {
  queuedKeys_.insert(lowerKey(std::move(name)));
}

void Input::pointerDown(Vec2 at) {
  pointer_ = at;
  pointerHeld_ = true;
  pointerDownSinceFrame_ = true;
}

void Input::pointerUp(Vec2 at) {
  pointer_ = at;
  pointerHeld_ = false;
  pointerUpSinceFrame_ = true;
}

void Input::keyPressed(std::string name) {
  std::string key = lowerKey(std::move(name));
  keysHeld_.insert(key);
  keysPressedSinceFrame_.insert(std::move(key));
}

void Input::keyReleased(std::string_view name) {
  if (auto held = keysHeld_.find(lowerKey(std::string(name))); held != keysHeld_.end()) {
    keysHeld_.erase(held);
  }
}

void Input::beginFrame() {
  frameAxes_.clear();
  fireDown_ = pointerDownSinceFrame_;
  fireUp_ = pointerUpSinceFrame_;
  pointerDownSinceFrame_ = false;
  pointerUpSinceFrame_ = false;
  // A scripted tap is down for one frame and up in the next.
  if (tapHeld_) {
    tapHeld_ = false;
    pointerHeld_ = false;
    fireUp_ = true;
  } else if (!taps_.empty()) {
    pointer_ = taps_.front();
    taps_.pop_front();
    tapHeld_ = true;
    pointerHeld_ = true;
    fireDown_ = true;
  }
  keysDown_ = std::move(keysPressedSinceFrame_);
  keysPressedSinceFrame_.clear();
  // A scripted key is down, and held, for exactly one frame.
  for (const std::string& key : queuedKeys_) {
    keysDown_.insert(key);
  }
  queuedHeld_ = std::move(queuedKeys_);
  queuedKeys_.clear();
}

}  // namespace bd::input
