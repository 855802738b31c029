#pragma once

#include <SDL.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/input_bindings.h"

namespace bd::input {

// A key (or a pad trigger, read as a key) that went down or up.
struct KeyChange {
  std::string key;
  bool down = false;
};

// What the window's events asked for beyond the game's input.
struct WindowRequests {
  std::vector<KeyChange> keys;  // in the order they came
  bool quit = false;
  bool pause = false;      // a pause key or pad button went down
  bool toggleFps = false;  // the frame-rate key went down
};

// Turns SDL's events (mouse, touch, keyboard, game controller) into the game's input. Positions
// are flipped to the engine's origin at the bottom left.
class SdlInput {
 public:
  SdlInput(Input& input, InputBindings bindings);
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  // Reads every pending event. `screenWidth`/`screenHeight` are the drawable size in pixels.
  WindowRequests poll(int screenWidth, int screenHeight);
  // Once a frame, after poll: the pad's look stick turns into pointer movement.
  void update(float unscaledDelta);

 private:
  void onKey(const SDL_KeyboardEvent& key, bool down, WindowRequests& requests);
  void onMouseButton(const SDL_MouseButtonEvent& button, bool down);
  void onMouseMotion(const SDL_MouseMotionEvent& motion);
  void onFinger(const SDL_TouchFingerEvent& finger);
  void onPadButton(const SDL_ControllerButtonEvent& button, bool down, WindowRequests& requests);
  void onPadAxis(const SDL_ControllerAxisEvent& axis, WindowRequests& requests);
  void onPadTrigger(const std::string& name, float pulled, bool& held, WindowRequests& requests);
  void openPad(int deviceIndex);
  void closePad(SDL_JoystickID id, WindowRequests& requests);
  void updateMovementAxes();
  Vec2 toScreen(int x, int y) const;
  bool anyHeld(const std::vector<std::string>& keys) const;

  Input& input_;
  InputBindings bindings_;
  int width_ = 1280;
  int height_ = 720;
  float scaleX_ = 1.0f;  // drawable pixels per window coordinate
  float scaleY_ = 1.0f;
  std::set<std::string> keysHeld_;
  std::map<SDL_JoystickID, SDL_GameController*> pads_;
  Vec2 padMove_{0.0f};
  Vec2 padLook_{0.0f};
  bool leftTriggerHeld_ = false;
  bool rightTriggerHeld_ = false;
};

}  // namespace bd::input
