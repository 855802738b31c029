#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/math/math.h"

namespace bd::input {

inline constexpr std::string_view kHorizontal = "Horizontal";
inline constexpr std::string_view kVertical = "Vertical";
inline constexpr std::string_view kMouseX = "Mouse X";
inline constexpr std::string_view kMouseY = "Mouse Y";
inline constexpr std::string_view kFire1 = "Fire1";

// What the game reads of the player's input this frame. The window or the script driver feeds it;
// `beginFrame` turns what was fed since the last frame into this frame's state.
class Input {
 public:
  // Virtual axes (-1..1 for the movement axes; raw pointer axes are unbounded).
  float axis(std::string_view name) const;
  // The primary pointer button ("Fire1").
  bool button(std::string_view name) const;
  bool buttonDown(std::string_view name) const;
  bool buttonUp(std::string_view name) const;
  Vec2 pointerPosition() const { return pointer_; }
  // Hardware keys by their letter or digit, lower case ("b", "c", "1").
  bool key(std::string_view name) const;
  bool keyDown(std::string_view name) const;

  // Feeding.
  void holdAxis(std::string name, float value) { heldAxes_[std::move(name)] = value; }
  void releaseAxis(std::string_view name);
  // Axes set by on-screen controls for the current frame; cleared at the start of each frame.
  void setFrameAxis(std::string name, float value) { frameAxes_[std::move(name)] = value; }
  // Pointer down in the next frame at `at`, up in the frame after.
  void queueTap(Vec2 at) { taps_.push_back(at); }
  // The key goes down in the next frame.
  void queueKey(std::string name);
  void pointerDown(Vec2 at);
  void pointerUp(Vec2 at);
  void keyPressed(std::string name);
  void keyReleased(std::string_view name);

  void beginFrame();

 private:
  std::map<std::string, float, std::less<>> heldAxes_;
  std::map<std::string, float, std::less<>> frameAxes_;
  std::deque<Vec2> taps_;
  bool tapHeld_ = false;
  std::set<std::string, std::less<>> queuedKeys_;
  std::set<std::string, std::less<>> queuedHeld_;
  std::set<std::string, std::less<>> keysHeld_;
  std::set<std::string, std::less<>> keysDown_;
  std::set<std::string, std::less<>> keysPressedSinceFrame_;
  bool pointerHeld_ = false;
  bool pointerDownSinceFrame_ = false;
  bool pointerUpSinceFrame_ = false;
  bool fireDown_ = false;
  bool fireUp_ = false;
  Vec2 pointer_{0.0f};
};

}  // namespace bd::input
