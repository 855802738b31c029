/*
 * Gathers what is fed between frames and turns it, in beginFrame, into the state the game reads.
 * Pointer reports edit pending_, which beginFrame copies to frame_; press and release edges and
 * look movement wait in the SinceFrame_ fields until then. Held state such as keysHeld_,
 * pointerHeld_ and pointer_ changes at once, when it is fed. Queued taps and keys are merged in
 * after the real ones, so a script's input is read through the same queries.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cctype>

namespace bd::input {

namespace {

// Keys are stored and looked up in lower case, so "B" and "b" are the same key.
std::string lowerKey(std::string name) {
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name;
}

bool isFire(std::string_view name) {
  return name == kFire1;
}

bool isMovementAxis(std::string_view name) {
  return name == kHorizontal || name == kVertical;
}

float valueIn(const std::map<std::string, float, std::less<>>& axes, std::string_view name,
              bool& found) {
  auto at = axes.find(name);
  found = at != axes.end();
  return found ? at->second : 0.0f;
}

}  // namespace

float Input::axis(std::string_view name) const {
  bool found = false;
  float value = valueIn(heldAxes_, name, found);
  if (!found) {
    value = valueIn(frameAxes_, name, found);
  }
  if (!found) {
    value = valueIn(deviceAxes_, name, found);
    // Look movement adds to the device value, but a script's held value or a frame axis replaces
    // both.
    if (name == kMouseX || name == kMouseY) {
      value += lookAxis(name == kMouseX);
    }
  }
  return isMovementAxis(name) ? std::clamp(value, -1.0f, 1.0f) : value;
}

float Input::lookAxis(bool horizontal) const {
  Vec2 pixels = look_;
  for (const Pointer& p : frame_) {
    if (!p.claimed && p.id != kScriptPointer) {
      pixels += p.moved;
    }
  }
  return (horizontal ? pixels.x : pixels.y) * lookScale_ * unitsPerScreenPixel_;
}

void Input::setScreenSize(int width, int height) {
  const int shortSide = std::min(width, height);
  // A short side of 1440 gives 0.5, so a drag of 100 pixels reads 50 at look scale 1. A side of 0
  // must not be divided by and gives 1.
  unitsPerScreenPixel_ = shortSide > 0 ? kLookScreenHeight / static_cast<float>(shortSide) : 1.0f;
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
  // keysHeld_ changes as keys are fed, so a key pressed and released between two frames shows in
  // keyDown but not here.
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

// A lifted pointer stays in pending_ until the next beginFrame and is skipped here, so the same id
// pressed again before then gets an entry of its own.
Pointer* Input::activePointer(int id) {
  for (Pointer& p : pending_) {
    if (p.id == id && !p.up) {
      return &p;
    }
  }
  return nullptr;
}

void Input::pointerDown(int id, Vec2 at) {
  if (activePointer(id) != nullptr) {
    return;  // already down: a repeated report changes nothing
  }
  const bool primaryHeld = std::any_of(pending_.begin(), pending_.end(),
                                       [](const Pointer& p) { return p.primary && !p.up; });
  Pointer& added = pending_.emplace_back();
  added.id = id;
  added.position = at;
  added.pressedAt = at;
  added.down = true;
  // One held pointer at a time is primary: a second finger put down meanwhile does not fire, and
  // it is not promoted when the first lifts.
  added.primary = !primaryHeld;
  if (added.primary) {
    pointer_ = at;
    pointerHeld_ = true;
    pointerDownSinceFrame_ = true;
  }
}

void Input::pointerMove(int id, Vec2 at) {
  Pointer* moving = activePointer(id);
  if (moving == nullptr) {
    // A hovering mouse still moves the pointer position while no pointer is down.
    const bool anyPrimary = std::any_of(pending_.begin(), pending_.end(),
                                        [](const Pointer& p) { return p.primary && !p.up; });
    if (id == kMousePointer && !anyPrimary) {
      pointer_ = at;
    }
    return;
  }
  // Summed over the reports of a frame: x going from 10 to 15 and back to 12 gives 5 - 3 = 2.
  moving->moved += at - moving->position;
  moving->position = at;
  if (moving->primary) {
    pointer_ = at;
  }
}

void Input::pointerUp(int id, Vec2 at) {
  Pointer* lifted = activePointer(id);
  if (lifted == nullptr) {
    return;  // an up without its down, as after the window regains focus
  }
  lifted->moved += at - lifted->position;
  lifted->position = at;
  // The entry is only marked, so a press and release between two frames still reaches the game,
  // with down and up both set.
  lifted->up = true;
  if (lifted->primary) {
    pointer_ = at;
    pointerHeld_ = false;
    pointerUpSinceFrame_ = true;
  }
}

void Input::claimPointer(int id) {
  // Both copies need the mark: frame_ for this frame's look, and pending_ because beginFrame
  // copies it over frame_ again.
  for (Pointer& p : frame_) {
    if (p.id == id) {
      p.claimed = true;
    }
  }
  if (Pointer* active = activePointer(id)) {
    active->claimed = true;
  }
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

void Input::beginTapFrame() {
  // A scripted tap is down for one frame and up in the next.
  Pointer tap;
  tap.id = kScriptPointer;
  tap.primary = true;
  // The release comes first, so two queued taps take four frames: down, up, down, up.
  if (tapHeld_) {
    tapHeld_ = false;
    pointerHeld_ = false;
    fireUp_ = true;
    tap.position = tap.pressedAt = tapAt_;
    tap.up = true;
    frame_.push_back(tap);
  } else if (!taps_.empty()) {
    tapAt_ = taps_.front();
    taps_.pop_front();
    pointer_ = tapAt_;
    tapHeld_ = true;
    pointerHeld_ = true;
    fireDown_ = true;
    tap.position = tap.pressedAt = tapAt_;
    tap.down = true;
    frame_.push_back(tap);
  }
}

void Input::beginFrame() {
  frameAxes_.clear();
  fireDown_ = pointerDownSinceFrame_;
  fireUp_ = pointerUpSinceFrame_;
  pointerDownSinceFrame_ = false;
  pointerUpSinceFrame_ = false;
  look_ = lookSinceFrame_;
  lookSinceFrame_ = Vec2(0.0f);
  // Copied before the cleanup below, so frame_ still shows lifted pointers and this frame's
  // movement.
  frame_ = pending_;
  std::erase_if(pending_, [](const Pointer& p) { return p.up; });
  for (Pointer& p : pending_) {
    p.down = false;
    p.moved = Vec2(0.0f);
  }
  // Must follow the assignments above, which would overwrite its fire flags and its pointer in
  // frame_.
  beginTapFrame();
  keysDown_ = std::move(keysPressedSinceFrame_);
  keysPressedSinceFrame_.clear();
  // A scripted key is down, and held, for exactly one frame.
  for (const std::string& key : queuedKeys_) {
    keysDown_.insert(key);
  }
  // Replacing last frame's set is what lets go of its scripted keys.
  queuedHeld_ = std::move(queuedKeys_);
  queuedKeys_.clear();
}

}  // namespace bd::input
