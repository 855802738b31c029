/*
 * Drains SDL's event queue and feeds it to Input as pointers, keys, axes and look movement. poll
 * first stores the screen size and window scale, which the handlers use to place pointers, and
 * returns requests such as quit, pause and key changes. Stick positions and held keys last between
 * polls: updateMovementAxes mixes them into the movement axes, and update turns the right stick
 * into look movement over time. Call poll before update, which needs the screen size, and both
 * before Input::beginFrame, so that pointers and look count in that frame.
 */
#include "engine/input/sdl_input.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace bd::input {

namespace {

// Pointer ids: the mouse (kMousePointer, 0), the pad's fire button, and touch fingers after them.
constexpr int kPadPointer = 1;
constexpr int kFirstFinger = 2;

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string keyName(SDL_Keycode code) {
  return lower(SDL_GetKeyName(code));
}

std::string padButtonName(Uint8 button) {
  const char* name =
      SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(button));
  // SDL gives null for a button it has no name for, and a std::string must not be built from null.
  return name != nullptr ? lower(name) : std::string();
}

bool contains(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

float stick(Sint16 raw, float deadZone) {
  // Raw values run from -32768 to 32767, so the lowest falls just below -1 and needs the clamp.
  const float v = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
  // Beyond the dead zone the value is kept, not stretched: with 0.2, raw 6000 (0.18) gives 0 and
  // raw 8000 gives 0.24.
  return std::abs(v) < deadZone ? 0.0f : v;
}

int fingerPointer(SDL_FingerID finger) {
  // The unsigned cast keeps the remainder from being negative, so ids land in 2 to 1000001, clear
  // of the script, mouse and pad pointers.
  return kFirstFinger + static_cast<int>(static_cast<uint64_t>(finger) % 1000000);
}

}  // namespace

SdlInput::SdlInput(Input& input, InputBindings bindings)
    : input_(input), bindings_(std::move(bindings)) {
  input_.setLookScale(bindings_.lookSensitivity);
  // Touch arrives as finger events; the mouse copies SDL would make of them are not wanted.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // Nor may the mouse arrive as a finger as well, or one click would press two pointers.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // A failure is only logged: keyboard, mouse and touch do not need this subsystem.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    spdlog::info("game controllers are off: {}", SDL_GetError());
  }
}

SdlInput::~SdlInput() {
  for (auto& [id, pad] : pads_) {
    SDL_GameControllerClose(pad);
  }
}

Vec2 SdlInput::toScreen(int x, int y) const {
  // SDL's y grows downwards from the top, the game's upwards from the bottom. With a 1280x720
  // window and a 2560x1440 screen, (100, 50) becomes (200, 1440 - 100), that is (200, 1340).
  return {static_cast<float>(x) * scaleX_,
          static_cast<float>(height_) - static_cast<float>(y) * scaleY_};
}

WindowRequests SdlInput::poll(int screenWidth, int screenHeight) {
  width_ = screenWidth;
  height_ = screenHeight;
  if (SDL_Window* window = SDL_GL_GetCurrentWindow()) {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window, &w, &h);
    scaleX_ = w > 0 ? static_cast<float>(screenWidth) / static_cast<float>(w) : 1.0f;
    scaleY_ = h > 0 ? static_cast<float>(screenHeight) / static_cast<float>(h) : 1.0f;
  }
  WindowRequests requests;
  SDL_Event event;
  // Takes all waiting events, so requests.keys may hold several changes of one key, in the order
  // they came.
  while (SDL_PollEvent(&event) != 0) {
    switch (event.type) {
      case SDL_QUIT:
        requests.quit = true;
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        onKey(event.key, event.type == SDL_KEYDOWN, requests);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        onMouseButton(event.button, event.type == SDL_MOUSEBUTTONDOWN);
        break;
      case SDL_MOUSEMOTION:
        onMouseMotion(event.motion);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION:
        onFinger(event.tfinger);
        break;
      case SDL_CONTROLLERDEVICEADDED:
        openPad(event.cdevice.which);
        break;
      case SDL_CONTROLLERDEVICEREMOVED:
        closePad(event.cdevice.which, requests);
        break;
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP:
        onPadButton(event.cbutton, event.type == SDL_CONTROLLERBUTTONDOWN, requests);
        break;
      case SDL_CONTROLLERAXISMOTION:
        onPadAxis(event.caxis, requests);
        break;
      default:
        break;
    }
  }
  return requests;
}

void SdlInput::update(float unscaledDelta) {
  // A stick held still sends no events, so its stored position is applied again on each call.
  if (padLook_.x != 0.0f || padLook_.y != 0.0f) {
    // The speed is in pixels of a screen as high as the look unit's, whatever this one's size.
    const float shortSide = static_cast<float>(std::max(1, std::min(width_, height_)));
    const float pixelsPerUnit = shortSide / Input::kLookScreenHeight;
    // Full stick at speed 600 for 1/60 s is 10 units. On a short side of 1440 that is 20 pixels,
    // which Input::lookAxis halves to 10 again, given the same size in setScreenSize and a look
    // scale of 1.
    input_.lookDelta(padLook_ * bindings_.padLookSpeed * unscaledDelta * pixelsPerUnit);
  }
}

bool SdlInput::anyHeld(const std::vector<std::string>& keys) const {
  return std::any_of(keys.begin(), keys.end(),
                     [this](const std::string& k) { return keysHeld_.contains(k); });
}

void SdlInput::updateMovementAxes() {
  // Right alone gives 1 and left alone -1; a net of 0 leaves the axis to the pad's stick.
  const float keysX =
      (anyHeld(bindings_.right) ? 1.0f : 0.0f) - (anyHeld(bindings_.left) ? 1.0f : 0.0f);
  const float keysY =
      (anyHeld(bindings_.up) ? 1.0f : 0.0f) - (anyHeld(bindings_.down) ? 1.0f : 0.0f);
  // Keys win over the pad while any of them is held.
  input_.setDeviceAxis(std::string(kHorizontal), keysX != 0.0f ? keysX : padMove_.x);
  // Input keeps a device axis until it is set again, so a 0 must be fed too, or movement would go
  // on after the keys are let go.
  input_.setDeviceAxis(std::string(kVertical), keysY != 0.0f ? keysY : padMove_.y);
}

void SdlInput::onKey(const SDL_KeyboardEvent& key, bool down, WindowRequests& requests) {
  // A repeat is not a new press: passed on, it would set keyDown again and ask for pause again
  // while the key is held.
  if (key.repeat != 0) {
    return;
  }
  const std::string name = keyName(key.keysym.sym);
  if (name.empty()) {
    return;
  }
  requests.keys.push_back({name, down});
  if (down) {
    keysHeld_.insert(name);
    input_.keyPressed(name);
    // Joined with the earlier value, so a later key in the same poll cannot clear the request.
    requests.pause = requests.pause || contains(bindings_.pause, name);
    requests.toggleFps = requests.toggleFps || contains(bindings_.showFps, name);
  } else {
    keysHeld_.erase(name);
    input_.keyReleased(name);
  }
  // Must follow the change to keysHeld_, which anyHeld reads.
  updateMovementAxes();
}

void SdlInput::onMouseButton(const SDL_MouseButtonEvent& button, bool down) {
  if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) {
    return;  // the right button only looks around, through motion
  }
  const Vec2 at = toScreen(button.x, button.y);
  if (down) {
    input_.pointerDown(kMousePointer, at);
  } else {
    input_.pointerUp(kMousePointer, at);
  }
}

void SdlInput::onMouseMotion(const SDL_MouseMotionEvent& motion) {
  if (motion.which == SDL_TOUCH_MOUSEID) {
    return;
  }
  if ((motion.state & SDL_BUTTON_RMASK) != 0) {
    // A movement is scaled as a position is, but its y is only negated, so moving the mouse up
    // counts as positive.
    input_.lookDelta(Vec2(static_cast<float>(motion.xrel) * scaleX_,
                          -static_cast<float>(motion.yrel) * scaleY_));
  }
  // The pointer follows the mouse with or without a button held.
  input_.pointerMove(kMousePointer, toScreen(motion.x, motion.y));
}

void SdlInput::onFinger(const SDL_TouchFingerEvent& finger) {
  // SDL gives finger positions as fractions of the window, so they scale by the screen size
  // itself: x 0.5 on a screen 1280 wide is 640.
  const Vec2 at{finger.x * static_cast<float>(width_),
                static_cast<float>(height_) - finger.y * static_cast<float>(height_)};
  const int id = fingerPointer(finger.fingerId);
  if (finger.type == SDL_FINGERDOWN) {
    input_.pointerDown(id, at);
  } else if (finger.type == SDL_FINGERUP) {
    input_.pointerUp(id, at);
  } else {
    input_.pointerMove(id, at);
  }
}

void SdlInput::openPad(int deviceIndex) {
  if (SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex)) {
    // SDL announces a new pad by device index but a removed one by instance id, so pads are stored
    // under the latter for closePad to find.
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    pads_[id] = pad;
    spdlog::info("game controller connected: {}", SDL_GameControllerName(pad));
  }
}

void SdlInput::closePad(SDL_JoystickID id, WindowRequests& requests) {
  if (auto found = pads_.find(id); found != pads_.end()) {
    SDL_GameControllerClose(found->second);
    pads_.erase(found);
    // The pads share this stick state, and a removed pad sends nothing more to bring it back to 0,
    // so the view and movement would carry on.
    padMove_ = Vec2(0.0f);
    padLook_ = Vec2(0.0f);
    // A pad pulled out lets go of what its triggers held.
    onPadTrigger("lefttrigger", 0.0f, leftTriggerHeld_, requests);
    // 0 is below the lowest threshold the settings accept, 0.05, so a held trigger is released and
    // one not held sends nothing.
    onPadTrigger("righttrigger", 0.0f, rightTriggerHeld_, requests);
    updateMovementAxes();
  }
}

void SdlInput::onPadButton(const SDL_ControllerButtonEvent& button, bool down,
                           WindowRequests& requests) {
  const std::string name = padButtonName(button.button);
  const Vec2 centre{static_cast<float>(width_) * 0.5f, static_cast<float>(height_) * 0.5f};
  // Tested first, so a button bound to fire neither pauses nor presses a key.
  if (name == bindings_.padFireKey) {
    if (down) {
      input_.pointerDown(kPadPointer, centre);
    } else {
      input_.pointerUp(kPadPointer, centre);
    }
    return;
  }
  if (name == bindings_.padPauseKey) {
    requests.pause = requests.pause || down;
    return;
  }
  // Runs through the whole list, since one button may be paired with several keys.
  for (const std::string& pair : bindings_.padKeys) {
    const size_t colon = pair.find(':');
    if (colon != std::string::npos && pair.substr(0, colon) == name) {
      const std::string key = pair.substr(colon + 1);
      if (down) {
        // Goes to Input alone, not to keysHeld_ or requests.keys, so a key pressed this way does
        // not drive the movement axes.
        input_.keyPressed(key);
      } else {
        input_.keyReleased(key);
      }
    }
  }
}

void SdlInput::onPadTrigger(const std::string& name, float pulled, bool& held,
                            WindowRequests& requests) {
  const bool now = pulled >= bindings_.padTriggerHeld;
  // Only a crossing of the threshold is sent: with 0.5, pulls of 0.3, 0.6, 0.8 and 0.4 give one
  // press at 0.6 and one release at 0.4.
  if (now != held) {
    held = now;
    requests.keys.push_back({name, now});
  }
}

void SdlInput::onPadAxis(const SDL_ControllerAxisEvent& axis, WindowRequests& requests) {
  const float value = stick(axis.value, bindings_.padDeadZone);
  switch (axis.axis) {
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
      onPadTrigger("lefttrigger", value, leftTriggerHeld_, requests);
      return;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      onPadTrigger("righttrigger", value, rightTriggerHeld_, requests);
      return;
    case SDL_CONTROLLER_AXIS_LEFTX:
      padMove_.x = value;
      break;
    case SDL_CONTROLLER_AXIS_LEFTY:
      padMove_.y = -value;  // the pad's y grows downwards
      break;
    case SDL_CONTROLLER_AXIS_RIGHTX:
      padLook_.x = value;
      break;
    case SDL_CONTROLLER_AXIS_RIGHTY:
      padLook_.y = -value;
      break;
    default:
      return;
  }
  // Right stick events come here too and just set the same movement again; their look is fed by
  // update.
  updateMovementAxes();
}

}  // namespace bd::input
