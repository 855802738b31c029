#pragma once

#include "engine/input/input_bindings.h"

namespace bd {
class Settings;
class TypeRegistry;
}  // namespace bd

namespace bd::app {

// What the desktop's window and input take from the settings. Read at start in every run, a
// headless one too, so that each setting that cannot be used is told about when the game starts.
struct DesktopSettings {
  bool fullscreen = false;
  bool vsync = true;
  bool showFps = false;
  input::InputBindings bindings;

  static DesktopSettings from(const Settings& settings, const TypeRegistry& types);
};

}  // namespace bd::app
