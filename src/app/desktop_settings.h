#pragma once

#include "engine/input/input_bindings.h"

namespace bd {
class Settings;
class TypeRegistry;
}  // namespace bd

namespace bd::app {

// What `[render] scale` asks for: the scene at a fixed share of the screen's pixels across, at
// a share the frame time picks, or (the shipped "screen") picked on the browser and on large
// screens, where the pixels cost most, and at every pixel elsewhere.
struct RenderScaleSetting {
  enum class Mode { Fixed, Automatic, ByScreen };
  static constexpr float kLowest = 0.25f;
  Mode mode = Mode::ByScreen;
  float fixed = 1.0f;

  static RenderScaleSetting from(const Settings& settings);
};

// What the desktop's window and input take from the settings. Read at start in every run, a
// headless one too, so that each setting that cannot be used is told about when the game starts.
struct DesktopSettings {
  bool fullscreen = false;
  bool vsync = true;
  bool showFps = false;
  RenderScaleSetting renderScale;
  input::InputBindings bindings;

  static DesktopSettings from(const Settings& settings, const TypeRegistry& types);
};

}  // namespace bd::app
