#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/app_options.h"
#include "app/desktop_settings.h"

namespace bd {
class Engine;
class Settings;
}  // namespace bd

namespace bd::app {

// Plays the game in a window: free play, or the script of the options rendered as it plays.
// Returns the exit status. `owner` holds what `settings`, `desktop` and `engine` belong to, for
// free play in the browser, whose frames go on after this has returned.
int runInWindow(const AppOptions& options, const Settings& settings, const DesktopSettings& desktop,
                Engine& engine, std::shared_ptr<const void> owner);

}  // namespace bd::app
