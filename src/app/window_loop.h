#pragma once

#include <optional>
#include <string>

#include "app/app_options.h"

namespace bd {
class Engine;
class Settings;
}  // namespace bd

namespace bd::app {

// Plays the game in a window: free play, or the script of the options rendered as it plays.
// Returns the exit status.
int runInWindow(const AppOptions& options, const Settings& settings, Engine& engine);

}  // namespace bd::app
