#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace bd::input {

inline constexpr std::string_view kHorizontal = "Horizontal";
inline constexpr std::string_view kVertical = "Vertical";
inline constexpr std::string_view kMouseX = "Mouse X";
inline constexpr std::string_view kMouseY = "Mouse Y";
inline constexpr std::string_view kFire1 = "Fire1";

// Pointer ids are the feeder's choice; the mouse is pointer 0 by convention, scripted taps are
// pointer -1, and touch fingers take any other ids.
inline constexpr int kMousePointer = 0;
inline constexpr int kScriptPointer = -1;

// One pointer (a finger or the mouse button) as it is in this frame.
struct Pointer {
  int id = 0;
  Vec2 position{0.0f};   // where it is, or where it was let go
  Vec2 pressedAt{0.0f};  // where it went down
  Vec2 moved{0.0f};      // movement since the last frame
  bool down = false;     // went down since the last frame
  bool up = false;       // let go since the last frame; it is gone the frame after
  bool primary = false;  // drives "Fire1" and the pointer position
  bool claimed = false;  // went down on a widget, so its drags are not look input
};

// What the game reads of the player's input this frame. The window or the script driver feeds it;
// `beginFrame` turns what was fed since the last frame into this frame's state.
class Input {
 public:
  // Virtual axes: a script's held value if any, else what on-screen controls set this frame,
  // else the keyboard or pad. The movement axes read -1..1; the raw pointer axes are unbounded.
  float axis(std::string_view name) const;
  // The primary pointer button ("Fire1").
  bool button(std::string_view name) const;
  bool buttonDown(std::string_view name) const;
  bool buttonUp(std::string_view name) const;
  Vec2 pointerPosition() const { return pointer_; }
  // Every pointer that is held this frame or went down or up since the last one, in the order
  // they went down.
  const std::vector<Pointer>& pointers() const { return frame_; }
  // Hardware keys by their letter or digit, lower case ("b", "c", "1").
  bool key(std::string_view name) const;
  bool keyDown(std::string_view name) const;

  // Feeding.
  void holdAxis(std::string name, float value) { heldAxes_[std::move(name)] = value; }
  void releaseAxis(std::string_view name);
  // Axes set by on-screen controls for the current frame; cleared at the start of each frame.
  void setFrameAxis(std::string name, float value) { frameAxes_[std::move(name)] = value; }
  // The keyboard's or a pad's contribution, held until changed.
  void setDeviceAxis(std::string name, float value) { deviceAxes_[std::move(name)] = value; }
  // Pointer down in the next frame at `at`, up in the frame after.
  void queueTap(Vec2 at) { taps_.push_back(at); }
  // The key goes down in the next frame.
  void queueKey(std::string name);
  void pointerDown(int id, Vec2 at);
  void pointerMove(int id, Vec2 at);
  void pointerUp(int id, Vec2 at);
  void pointerDown(Vec2 at) { pointerDown(kMousePointer, at); }
  void pointerUp(Vec2 at) { pointerUp(kMousePointer, at); }
  // Mouse look (say, with the right button held), summed until the next frame.
  void lookDelta(Vec2 pixels) { lookSinceFrame_ += pixels; }
  // "Mouse X" / "Mouse Y" read the movement of look and of free drags this frame, in pixels of a
  // screen kLookScreenHeight pixels high (see setScreenSize), times this scale: 1 unless set (the
  // desktop's input.look_sensitivity is meant for it).
  void setLookScale(float unitsPerPixel) { lookScale_ = unitsPerPixel; }
  float lookScale() const { return lookScale_; }
  // The interface took this pointer for a widget: its movement no longer turns the view.
  void claimPointer(int id);
  void keyPressed(std::string name);
  void keyReleased(std::string_view name);

  // The look axes measure movement against the screen's short side, so that the same drag
  // across the screen reads the same on a phone and on a desktop, at any pixel density: a pixel
  // of this many on the short side is a unit. The screen is 1280x720 until told.
  static constexpr float kLookScreenHeight = 720.0f;
  void setScreenSize(int width, int height);
  // The look axes then hold the movement since the last frame: a look turns by the movement
  // itself, never scaled by the frame's time, so the frame rate cannot change it.
  void beginFrame();

 private:
  Pointer* activePointer(int id);
  float lookAxis(bool horizontal) const;
  void beginTapFrame();

  std::map<std::string, float, std::less<>> heldAxes_;
  std::map<std::string, float, std::less<>> frameAxes_;
  std::map<std::string, float, std::less<>> deviceAxes_;
  std::deque<Vec2> taps_;
  bool tapHeld_ = false;
  Vec2 tapAt_{0.0f};
  std::set<std::string, std::less<>> queuedKeys_;
  std::set<std::string, std::less<>> queuedHeld_;
  std::set<std::string, std::less<>> keysHeld_;
  std::set<std::string, std::less<>> keysDown_;
  std::set<std::string, std::less<>> keysPressedSinceFrame_;
  std::vector<Pointer> pending_;  // as fed since the last frame; let-go ones are kept until then
  std::vector<Pointer> frame_;
  Vec2 lookSinceFrame_{0.0f};
  Vec2 look_{0.0f};
  float lookScale_ = 1.0f;
  float unitsPerScreenPixel_ = 1.0f;  // from the screen's short side
  bool pointerHeld_ = false;
  bool pointerDownSinceFrame_ = false;
  bool pointerUpSinceFrame_ = false;
  bool fireDown_ = false;
  bool fireUp_ = false;
  Vec2 pointer_{0.0f};
};

}  // namespace bd::input
