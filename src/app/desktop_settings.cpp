/*
 * Reads the desktop's window, render scale and input settings into plain structs, falling back to
 * the defaults those structs declare.
 */
#include "app/desktop_settings.h"

#include <optional>
#include <string>

#include "engine/settings/settings.h"

namespace bd::app {

namespace {

constexpr const char* kScaleKey = "render.scale";

}  // namespace

// The key may hold a number or a word, so its type is asked first. A number such as 0.5 gives
// Fixed with that share; when none is found, the mode stays ByScreen.
RenderScaleSetting RenderScaleSetting::from(const Settings& settings) {
  RenderScaleSetting setting;
  const std::string byScreen = "\"screen\"";
  if (!settings.holdsText(kScaleKey)) {
    if (const std::optional<double> share =
            settings.findNumberBetween(kScaleKey, kLowest, 1.0, byScreen)) {
      setting.mode = Mode::Fixed;
      setting.fixed = static_cast<float>(*share);
    }
    return setting;
  }
  const std::string word = settings.getString(kScaleKey, "screen");
  if (word == "auto") {
    setting.mode = Mode::Automatic;
  } else if (word != "screen") {
    // An unknown word is reported but stops nothing: mode still has its initial ByScreen, which is
    // what the message says is used.
    settings.refuse(kScaleKey, "\"" + word + "\"",
                    "is neither a number from 0.25 to 1 nor \"auto\" nor \"screen\"",
                    Settings::used(byScreen));
  }
  return setting;
}

DesktopSettings DesktopSettings::from(const Settings& settings, const TypeRegistry& types) {
  DesktopSettings desktop;
  desktop.fullscreen = settings.getBool("window.fullscreen", desktop.fullscreen);
  desktop.vsync = settings.getBool("window.vsync", desktop.vsync);
  desktop.showFps = settings.getBool("window.show_fps", desktop.showFps);
  desktop.renderScale = RenderScaleSetting::from(settings);
  desktop.bindings = input::InputBindings::fromSettings(settings, &types);
  return desktop;
}

}  // namespace bd::app
