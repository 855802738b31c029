#include "app/desktop_settings.h"

#include "engine/settings/settings.h"

namespace bd::app {

DesktopSettings DesktopSettings::from(const Settings& settings, const TypeRegistry& types) {
  DesktopSettings desktop;
  desktop.fullscreen = settings.getBool("window.fullscreen", desktop.fullscreen);
  desktop.vsync = settings.getBool("window.vsync", desktop.vsync);
  desktop.showFps = settings.getBool("window.show_fps", desktop.showFps);
  desktop.bindings = input::InputBindings::fromSettings(settings, &types);
  return desktop;
}

}  // namespace bd::app
