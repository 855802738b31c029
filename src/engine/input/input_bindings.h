#pragma once

#include <string>
#include <vector>

namespace bd {
class Settings;
class TypeRegistry;
}  // namespace bd

namespace bd::input {

// Which keys and pad controls do what on the desktop; read from the settings file.
struct InputBindings {
  std::vector<std::string> left{"a", "left"};
  std::vector<std::string> right{"d", "right"};
  std::vector<std::string> down{"s", "down"};
  std::vector<std::string> up{"w", "up"};
  std::vector<std::string> pause{"escape"};
  std::vector<std::string> showFps{"f3"};
  // Pressing a pause key clicks the first on-screen button bound to the first of these that has
  // one. The game names its operations in its shipped settings.
  std::vector<std::string> pauseOperations;
  // "key:Type.Operation": a held key holds the first on-screen button whose press runs the
  // operation. The pad's triggers are the keys "lefttrigger" and "righttrigger".
  std::vector<std::string> heldButtons;
  float lookSensitivity = 1.0f;  // look units per pixel of a screen 720 pixels high
  float padLookSpeed = 600.0f;   // pixels a second of look at full right-stick
  float padDeadZone = 0.2f;
  float padTriggerHeld = 0.5f;   // how far a trigger is pulled before it holds its button
  std::string padFireKey = "a";  // the pad button that taps the centre of the screen
  std::string padPauseKey = "start";
  std::vector<std::string> padKeys{"b:b", "x:c"};  // pad button : game key

  // Keys and pad buttons must be ones the window knows (any case; kept in lower case), operations
  // Type.Operation of the game's `types` (their shape only without them), numbers within their
  // ranges: look_sensitivity 0.01 to 100, pad.look_speed 1 to 10000, pad.dead_zone 0 to 0.9,
  // pad.trigger_held 0.05 to 1. A refused entry is left out, a refused value keeps its default,
  // and each is told about with its file and line.
  static InputBindings fromSettings(const Settings& settings, const TypeRegistry* types);
};

}  // namespace bd::input
